#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/http/Http.h"
#include "engine/render/PictureDecoder.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zeph {

// Downloads avatar pictures by address, one at a time in the order asked for, and keeps them:
// an address asked for again is answered from the cache once its first download has finished.
// Downloads are bounded in size, time and pixels, and the cache in bytes (the oldest pictures go
// first); a download that fails is logged and calls no handler.
class HeadIcon : public SingletonBehaviour<HeadIcon> {
public:
    // A decoded avatar.
    using Picture = std::shared_ptr<const engine::Picture>;
    // Called with the address and the picture once it is there.
    using Handler = std::function<void(const std::string& url, const Picture& picture)>;

    // Largest download.
    static constexpr std::size_t kMaxDownloadBytes = 2 * 1024 * 1024;
    // Largest side of a picture, in pixels.
    static constexpr int kMaxSide = 1024;
    // Seconds a download may take.
    static constexpr double kTimeoutSeconds = 10;
    // Pixel bytes the cache keeps at most.
    static constexpr std::size_t kMaxCacheBytes = 16 * 1024 * 1024;
    // Downloads that may wait; further ones are refused (logged).
    static constexpr std::size_t kMaxQueued = 64;

    // Queues a download of `url` followed by "96" (the avatar's 96-pixel size).
    void GetIcon(const std::string& url, Handler handler);
    // Downloads waiting or under way.
    std::size_t PendingCount() const { return _requests.size() + (_current ? 1 : 0); }
    // Pictures in the cache.
    std::size_t CachedCount() const { return _cache.size(); }

protected:
    // Advances the download under way, then starts the next one.
    void LateUpdate(float deltaTime) override;

private:
    // One download.
    struct Request {
        std::string _url;  // the address
        Handler _handler;  // called with the picture
    };

    // Starts a download: from the cache at once (true: it is done), else over HTTP.
    bool Begin(const Request& request);
    // Reads a finished transfer into the picture, the cache and the handler.
    void Finish(const Request& request, const engine::HttpResponse& answer);
    // Keeps a picture, dropping the oldest ones beyond kMaxCacheBytes.
    void Cache(const std::string& url, const Picture& picture);

    std::deque<Request> _requests;                // waiting, oldest first
    std::optional<Request> _current;              // under way
    std::map<std::string, Picture> _cache;        // pictures by address
    std::deque<std::string> _cacheOrder;          // addresses, oldest first
    std::size_t _cacheBytes = 0;                  // pixel bytes cached
    std::optional<engine::HttpResponse> _answer;  // the finished transfer
    engine::Http _http{kMaxDownloadBytes};        // the downloads' client
};

}  // namespace zeph
