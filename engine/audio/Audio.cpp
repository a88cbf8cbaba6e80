#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/log/Log.h"

#include <SDL2/SDL.h>

#include <dlfcn.h>

#include <memory>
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
    std::unique_ptr<Mixer> mixer;   // set while an output is open
    SDL_AudioDeviceID device = 0;   // the sound device, 0 when offline or silent
    std::vector<bool> channelUsed;  // by mixer channel number
};

AudioState& State() {
    static AudioState state;
    return state;
}

// The device's callback: fills its buffer with the mix.
void FillDevice(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Render(
        reinterpret_cast<std::int16_t*>(stream),
        bytes / static_cast<int>(Mixer::kOutputChannels * sizeof(std::int16_t)));
}

}  // namespace

bool Audio::Open() {
    AudioState& state = State();
    if (state.mixer) {
        return true;
    }
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device, playing silent: ") + SDL_GetError());
        return false;
    }
    auto mixer = std::make_unique<Mixer>(kRate);
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Mixer::kOutputChannels;
    wanted.samples = 1024;
    wanted.callback = &FillDevice;
    wanted.userdata = mixer.get();
    // SDL converts the mix when the device wants another format.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        Log::Warning(std::string("Cannot open the sound device, playing silent: ") +
                     SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    state.mixer = std::move(mixer);
    state.device = device;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void Audio::OpenOffline() {
    AudioState& state = State();
    if (!state.mixer) {
        state.mixer = std::make_unique<Mixer>(kRate);
    }
}

void Audio::Close() {
    AudioState& state = State();
    if (state.device != 0) {
        SDL_CloseAudioDevice(state.device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.device = 0;
    }
    state.mixer.reset();
}

bool Audio::IsSilent() {
    return !State().mixer;
}

Mixer* Audio::Output() {
    return State().mixer.get();
}

bool Audio::Render(std::int16_t* out, int frames) {
    AudioState& state = State();
    if (!state.mixer || state.device != 0) {
        return false;
    }
    state.mixer->Render(out, frames);
    return true;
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
    return static_cast<int>(state.channelUsed.size()) - 1;
}

void Audio::ReleaseChannel(int channel) {
    AudioState& state = State();
    if (channel < 0 || channel >= static_cast<int>(state.channelUsed.size())) {
        return;
    }
    if (state.mixer) {
        state.mixer->Stop(channel);
    }
    state.channelUsed[static_cast<std::size_t>(channel)] = false;
}

}  // namespace engine
