#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// Loads a list of clips without holding up the caller's frames: with a sound device the clips
// decode one after another on a worker thread started at construction; without one (nothing to
// decode) they are made at once. The caller collects what is ready each frame.
//
// Decoding can be held back process-wide (HoldDecoding): a game with a window holds it from the
// launch until its first frame is on screen, so that the frame does not share the processor
// with the sounds. While held, every loader waits on its worker, and whether there is a device
// to decode for is asked only once decoding is released.
class AudioClipLoader {
public:
    // Starts loading the clips of these resource paths ("Sounds/click.wav").
    explicit AudioClipLoader(std::vector<std::string> resourcePaths);
    // Stops the worker (it finishes the clip it is decoding) and frees what was not taken.
    ~AudioClipLoader();
    AudioClipLoader(const AudioClipLoader&) = delete;
    AudioClipLoader& operator=(const AudioClipLoader&) = delete;

    // Holds back the decoding of every loader, of those made from now on too.
    static void HoldDecoding();
    // Lets the loaders decode again (nothing when not held).
    static void ReleaseDecoding();

    // The clips loaded since the last call, in list order; files that are missing or cannot be
    // decoded are logged and left out.
    std::vector<std::shared_ptr<AudioClip>> TakeLoaded();
    // True while some clip of the list is still being loaded (or waits for decoding).
    bool Loading() const;
    // True when the list holds a clip of this name (file name without extension) that is still
    // being loaded.
    bool IsPending(std::string_view name) const;

private:
    // Loads every clip of the list in turn, stopping early when the loader is being destroyed.
    // The worker hands the memory freed before and meanwhile back to the system (Allocator).
    void LoadAll();
    // Waits while decoding is held; false when the loader is destroyed meanwhile (runs on the
    // worker).
    bool AwaitRelease();
    // True once the destructor has begun.
    bool Stopping() const;

    std::vector<std::string> _paths;                  // the clips to load, in order
    mutable std::mutex _lock;                         // guards the three fields below
    std::vector<std::shared_ptr<AudioClip>> _loaded;  // loaded, not yet taken
    std::size_t _next = 0;                            // index of the first clip not yet loaded
    bool _stopping = false;                           // the destructor has begun
    std::thread _worker;  // runs LoadAll; not started when silent and not held
};

}  // namespace engine
