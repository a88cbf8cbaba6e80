#pragma once

#include "engine/log/Log.h"
#include "net/HttpExchange.h"
#include "net/NetError.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zeph {

// The exchanges a client drives each frame, in sending order, and the errors of those that ran
// out of time. A handler may add a new exchange while the list is driven: it is driven in the
// same pass (its countdown already loses that frame's time).
template <class T>
class ExchangeList {
public:
    // Appends a started exchange.
    void Add(std::shared_ptr<T> exchange) { _requests.push_back(std::move(exchange)); }

    // Drives every exchange by one frame; finished ones are removed afterwards, and the error of
    // one that timed out while still holding its success handler is logged and queued.
    void Update(float deltaTime) {
        for (std::size_t i = 0; i < _requests.size(); ++i) {
            const std::shared_ptr<T> request = _requests[i];
            request->Update(deltaTime);
            if (!request->Finished()) {
                continue;
            }
            _remove.push_back(request);
            if (request->TimedOut() && request->HoldsAnswerHandler() && request->Error()) {
                const NetError& error = *request->Error();
                engine::Log::Error("id:" + std::to_string(error.errorCode) +
                                   ", msg:" + error.errorMsg);
                _errors.push_back(error);
            }
        }
        for (const std::shared_ptr<T>& done : _remove) {
            std::erase(_requests, done);
        }
        _remove.clear();
    }

    // Removes and returns the oldest queued error, or nullopt.
    std::optional<NetError> ConsumeError() {
        if (_errors.empty()) {
            return std::nullopt;
        }
        NetError error = std::move(_errors.front());
        _errors.pop_front();
        return error;
    }

    // Number of exchanges being driven.
    std::size_t Size() const { return _requests.size(); }

private:
    std::vector<std::shared_ptr<T>> _requests;  // exchanges being driven
    std::vector<std::shared_ptr<T>> _remove;    // finished during this update
    std::deque<NetError> _errors;               // errors of timed-out exchanges
};

}  // namespace zeph
