#include "wechat/HeadIcon.h"

#include "engine/log/Log.h"

#include <utility>

namespace zeph {

void HeadIcon::GetIcon(const std::string& url, Handler handler) {
    if (_requests.size() >= kMaxQueued) {
        engine::Log::Error("error:too many avatar downloads waiting; " + url + " dropped");
        return;
    }
    Request request;
    request._url = url + "96";
    request._handler = std::move(handler);
    _requests.push_back(std::move(request));
}

void HeadIcon::LateUpdate(float /*deltaTime*/) {
    if (_current) {
        _http.Poll();
        if (_answer) {
            Finish(*_current, *std::exchange(_answer, std::nullopt));
        }
        if (!_current->_remove) {
            return;
        }
        _current.reset();
    }
    if (_requests.empty()) {
        return;
    }
    _current = std::move(_requests.front());
    _requests.pop_front();
    Begin(*_current);
    if (_current->_remove) {
        _current.reset();
    }
}

void HeadIcon::Begin(Request& request) {
    if (const auto cached = _cache.find(request._url); cached != _cache.end()) {
        request._sprite = cached->second;
        request._remove = true;
        if (request._handler) {
            request._handler(request._url, request._sprite);
        }
        return;
    }
    engine::HttpRequest get;
    get.url = request._url;
    get.timeoutSeconds = kTimeoutSeconds;
    request._request = _http.Send(std::move(get),
                                  [this](const engine::HttpResponse& answer) { _answer = answer; });
}

void HeadIcon::Finish(Request& request, const engine::HttpResponse& answer) {
    request._request.reset();
    request._remove = true;
    if (!answer.Arrived() || answer.status != 200) {
        request._error =
            answer.Arrived() ? "HTTP status " + std::to_string(answer.status) : answer.error;
    } else if (std::optional<engine::Picture> picture =
                   engine::PictureDecoder::Decode(answer.body, kMaxSide, request._error)) {
        request._sprite = std::make_shared<const engine::Picture>(std::move(*picture));
    }
    if (!request._sprite) {
        engine::Log::Error("error:" + request._error);
        return;
    }
    Cache(request._url, request._sprite);
    if (request._handler) {
        request._handler(request._url, request._sprite);
    }
}

void HeadIcon::Cache(const std::string& url, const Picture& picture) {
    const std::size_t bytes = picture->rgba.size();
    if (bytes > kMaxCacheBytes || _cache.contains(url)) {
        return;
    }
    while (_cacheBytes + bytes > kMaxCacheBytes && !_cacheOrder.empty()) {
        const auto oldest = _cache.find(_cacheOrder.front());
        _cacheBytes -= oldest->second->rgba.size();
        _cache.erase(oldest);
        _cacheOrder.pop_front();
    }
    _cache.emplace(url, picture);
    _cacheOrder.push_back(url);
    _cacheBytes += bytes;
}

}  // namespace zeph
