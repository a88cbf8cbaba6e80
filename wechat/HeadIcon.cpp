/*
 * Works through avatar requests from a queue, taking up at most one per LateUpdate. GetIcon only
 * queues; LateUpdate polls the transfer, passes its answer to Finish and then lets Begin serve the
 * next request from the cache or over HTTP. The HTTP callback merely stores the answer in _answer,
 * which LateUpdate picks up after polling.
 */
#include "wechat/HeadIcon.h"

#include "engine/log/Log.h"

#include <utility>

namespace zeph {

void HeadIcon::GetIcon(const std::string& url, Handler handler) {
    // The request under way is not counted, so 64 may wait beside it.
    if (_requests.size() >= kMaxQueued) {
        engine::Log::Error("error:too many avatar downloads waiting; " + url + " dropped");
        return;
    }
    Request request;
    // The suffixed address is also the cache key and the one the handler receives.
    request._url = url + "96";
    request._handler = std::move(handler);
    _requests.push_back(std::move(request));
}

void HeadIcon::LateUpdate(float /*deltaTime*/) {
    if (_current) {
        _http.Poll();
        if (!_answer) {
            return;
        }
        // Emptying _answer here keeps the next request from being finished with this one's answer;
        // _current is reset only afterwards because Finish reads it by reference.
        Finish(*_current, *std::exchange(_answer, std::nullopt));
        _current.reset();
    }
    if (_requests.empty()) {
        return;
    }
    _current = std::move(_requests.front());
    _requests.pop_front();
    if (Begin(*_current)) {
        _current.reset();
    }
}

bool HeadIcon::Begin(const Request& request) {
    if (const auto cached = _cache.find(request._url); cached != _cache.end()) {
        if (request._handler) {
            request._handler(request._url, cached->second);
        }
        return true;
    }
    engine::HttpRequest get;
    get.url = request._url;
    get.timeoutSeconds = kTimeoutSeconds;
    _http.Send(std::move(get), [this](const engine::HttpResponse& answer) { _answer = answer; });
    return false;
}

void HeadIcon::Finish(const Request& request, const engine::HttpResponse& answer) {
    std::string error;
    Picture sprite;
    if (!answer.Arrived() || answer.status != 200) {
        error = answer.Arrived() ? "HTTP status " + std::to_string(answer.status) : answer.error;
    } else if (std::optional<engine::Picture> picture =
                   engine::PictureDecoder::Decode(answer.body, kMaxSide, error)) {
        sprite = std::make_shared<const engine::Picture>(std::move(*picture));
    }
    if (!sprite) {
        engine::Log::Error("error:" + error);
        return;
    }
    Cache(request._url, sprite);
    if (request._handler) {
        request._handler(request._url, sprite);
    }
}

void HeadIcon::Cache(const std::string& url, const Picture& picture) {
    const std::size_t bytes = picture->rgba.size();
    // A picture too big for the whole cache still reaches its handler. Refusing a known address
    // keeps _cacheOrder at one entry per picture.
    if (bytes > kMaxCacheBytes || _cache.contains(url)) {
        return;
    }
    // Insertion order decides, and a cache hit does not renew a picture. With 15 MiB held and 2
    // MiB coming, pictures go until at most 14 MiB remain.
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
