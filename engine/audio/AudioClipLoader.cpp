#include "engine/audio/AudioClipLoader.h"

#include "engine/audio/Audio.h"
#include "engine/memory/Allocator.h"

#include <SDL2/SDL_thread.h>

#include <condition_variable>
#include <filesystem>
#include <utility>

namespace engine {

namespace {

// The process-wide hold on decoding.
struct DecodingGate {
    std::mutex lock;               // guards `held` and every loader's wait
    std::condition_variable open;  // signalled on release and when a loader stops
    bool held = false;             // decoding is held back
};

DecodingGate& Gate() {
    static DecodingGate gate;
    return gate;
}

bool Held() {
    DecodingGate& gate = Gate();
    const std::lock_guard hold(gate.lock);
    return gate.held;
}

}  // namespace

AudioClipLoader::AudioClipLoader(std::vector<std::string> resourcePaths)
    : _paths(std::move(resourcePaths)) {
    if (Audio::IsSilent() && !Held()) {
        LoadAll();
    } else {
        _worker = std::thread([this] {
            if (AwaitRelease()) {
                // Decoding is the last of the start-up's work: what the loading before it freed
                // (files, parsed documents) goes back to the system before the clips take their
                // room, and what decoding freed after.
                Allocator::ReturnFreed();
                LoadAll();
                Allocator::ReturnFreed();
            }
            // SDL keeps its error text per thread and frees it only for threads it started.
            SDL_TLSCleanup();
        });
    }
}

AudioClipLoader::~AudioClipLoader() {
    {
        // Taken with the gate's lock, so a worker waiting for the release cannot miss it.
        const std::lock_guard gate(Gate().lock);
        const std::lock_guard hold(_lock);
        _stopping = true;
    }
    Gate().open.notify_all();
    if (_worker.joinable()) {
        _worker.join();
    }
}

void AudioClipLoader::HoldDecoding() {
    const std::lock_guard hold(Gate().lock);
    Gate().held = true;
}

void AudioClipLoader::ReleaseDecoding() {
    DecodingGate& gate = Gate();
    {
        const std::lock_guard hold(gate.lock);
        if (!gate.held) {
            return;
        }
        gate.held = false;
    }
    gate.open.notify_all();
}

bool AudioClipLoader::AwaitRelease() {
    DecodingGate& gate = Gate();
    std::unique_lock wait(gate.lock);
    gate.open.wait(wait, [this, &gate] { return !gate.held || Stopping(); });
    return !Stopping();
}

bool AudioClipLoader::Stopping() const {
    const std::lock_guard hold(_lock);
    return _stopping;
}

void AudioClipLoader::LoadAll() {
    for (const std::string& path : _paths) {
        if (Stopping()) {
            return;
        }
        std::shared_ptr<AudioClip> clip = AudioClip::Load(path);
        const std::lock_guard hold(_lock);
        if (clip) {
            _loaded.push_back(std::move(clip));
        }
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
