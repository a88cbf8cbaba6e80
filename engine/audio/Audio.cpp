#include "engine/audio/Audio.h"

#include "engine/log/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <dlfcn.h>

#include <vector>

namespace engine {

namespace {

// ALSA's error handler type: file, line, function, error number, printf format and arguments.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The sound library writes every failed device probe to the terminal; the one warning below
// says all the player needs, so its messages are dropped. ALSA is reached through the loader
// since SDL loads it the same way (nothing happens where it is not installed).
void SilenceAlsa() {
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) {
        return;
    }
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&IgnoreAlsaError);
    }
}

struct AudioState {
    bool open = false;
    std::vector<bool> channelUsed;  // by mixer channel number
};

AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

bool Audio::Open() {
    AudioState& state = State();
    if (state.open) {
        return true;
    }
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device, playing silent: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Cannot open the sound device, playing silent: ") +
                     Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(static_cast<int>(state.channelUsed.size()));
    state.open = true;
    return true;
}

void Audio::Close() {
    AudioState& state = State();
    if (!state.open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.open = false;
}

bool Audio::IsSilent() {
    return !State().open;
}

int Audio::ChannelsInUse() {
    int count = 0;
    for (bool used : State().channelUsed) {
        count += used ? 1 : 0;
    }
    return count;
}

int Audio::AcquireChannel() {
    AudioState& state = State();
    for (std::size_t i = 0; i < state.channelUsed.size(); ++i) {
        if (!state.channelUsed[i]) {
            state.channelUsed[i] = true;
            return static_cast<int>(i);
        }
    }
    state.channelUsed.push_back(true);
    if (state.open) {
        Mix_AllocateChannels(static_cast<int>(state.channelUsed.size()));
    }
    return static_cast<int>(state.channelUsed.size()) - 1;
}

void Audio::ReleaseChannel(int channel) {
    AudioState& state = State();
    if (channel < 0 || channel >= static_cast<int>(state.channelUsed.size())) {
        return;
    }
    if (state.open) {
        Mix_HaltChannel(channel);
    }
    state.channelUsed[static_cast<std::size_t>(channel)] = false;
}

}  // namespace engine
