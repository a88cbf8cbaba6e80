#pragma once

#include "engine/host/HostValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The host application's activity as the game sees it: methods called by name with plain
// arguments, answering a plain value. Calls are synchronous and made on the main thread; the
// host's asynchronous answers come back through HostBridge::SendMessage.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Calls a method that answers nothing (an answer is ignored); false (logged) when the
    // activity has no such method or it failed.
    bool Call(std::string_view method, const HostArgs& args = {});
    // Calls a method answering a T (bool, std::int32_t, float or std::string); nullopt (logged)
    // when the activity has no such method, it failed or it answered another kind of value.
    template <class T>
    std::optional<T> Call(std::string_view method, const HostArgs& args = {});

    // The platform's unique identifier of this device.
    virtual std::string DeviceUniqueIdentifier() const = 0;

protected:
    // Runs a method by name; nullopt when there is no method of that name or the arguments do
    // not fit it. A method that answers nothing returns std::monostate.
    virtual std::optional<HostValue> Invoke(std::string_view method, const HostArgs& args) = 0;

private:
    // Invoke with failures logged (unknown method, refused arguments, escaping exception).
    std::optional<HostValue> Run(std::string_view method, const HostArgs& args);
    // Logs an answer of the wrong kind.
    static void LogWrongAnswer(std::string_view method, const HostValue& answer);
};

template <class T>
std::optional<T> HostActivity::Call(std::string_view method, const HostArgs& args) {
    std::optional<HostValue> answer = Run(method, args);
    if (!answer) {
        return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&*answer)) {
        return *value;
    }
    LogWrongAnswer(method, *answer);
    return std::nullopt;
}

}  // namespace engine
