/*
 * Loads clips in list order, on a worker thread or, when silent, inside the constructor. LoadAll
 * and the caller's methods share _loaded and _next under _lock; _paths stays unchanged once
 * loading starts, so the worker reads it without the lock.
 */
#include "engine/audio/AudioClipLoader.h"

#include "engine/audio/Audio.h"

#include <SDL2/SDL_thread.h>

#include <filesystem>
#include <utility>

namespace engine {

AudioClipLoader::AudioClipLoader(std::vector<std::string> resourcePaths)
    : _paths(std::move(resourcePaths)) {
    if (Audio::IsSilent()) {
        LoadAll();
    } else {
        _worker = std::thread([this] {
            LoadAll();
            // SDL keeps its error text per thread and frees it only for threads it started.
            SDL_TLSCleanup();
        });
    }
}

AudioClipLoader::~AudioClipLoader() {
    if (_worker.joinable()) {
        _worker.join();
    }
}

void AudioClipLoader::LoadAll() {
    for (const std::string& path : _paths) {
        // Decoding runs before the lock is taken, so a caller polling each frame does not wait for
        // it.
        std::shared_ptr<AudioClip> clip = AudioClip::Load(path);
        const std::lock_guard hold(_lock);
        if (clip) {
            _loaded.push_back(std::move(clip));
        }
        // Failed clips count too; otherwise Loading would stay true after the last one.
        ++_next;
    }
}

std::vector<std::shared_ptr<AudioClip>> AudioClipLoader::TakeLoaded() {
    const std::lock_guard hold(_lock);
    return std::exchange(_loaded, {});
}

bool AudioClipLoader::Loading() const {
    const std::lock_guard hold(_lock);
    return _next < _paths.size();
}

bool AudioClipLoader::IsPending(std::string_view name) const {
    const std::lock_guard hold(_lock);
    for (std::size_t i = _next; i < _paths.size(); ++i) {
        if (std::filesystem::path(_paths[i]).stem() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
