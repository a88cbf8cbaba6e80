#include "ui/AudioManager.h"

#include "core/Utils.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

#include <utility>

namespace zeph {

namespace {

// A stored flag: 1 (off) or 0 (on); anything else stored counts as on.
std::int32_t ReadFlag(std::string_view key) {
    return engine::Prefs::Current().GetInt(key).value_or(0) == 1 ? 1 : 0;
}

}  // namespace

void AudioManager::Awake() {
    _soundIsOn = ReadFlag(kSoundPref);
    _soundEffectIsOn = ReadFlag(kSoundEffectPref);
    // Decoding the clips takes longer than a frame (the music most of all), so it runs while
    // the first frames are drawn.
    _loader = std::make_unique<engine::AudioClipLoader>(AudioClipList);
    TakeLoadedClips();
}

void AudioManager::Update(float /*deltaTime*/) {
    if (_loader) {
        TakeLoadedClips();
    }
}

void AudioManager::TakeLoadedClips() {
    // Asked first: a clip finished after this question is taken on the next frame.
    const bool loading = _loader->Loading();
    for (std::shared_ptr<engine::AudioClip>& clip : _loader->TakeLoaded()) {
        _dic[clip->Name()] = std::move(clip);
    }
    std::vector<Waiting> waiting = std::exchange(_waiting, {});
    for (const Waiting& sound : waiting) {
        Play(sound.name, sound.volume, sound.loop);
    }
    if (!loading) {
        _loader.reset();
    }
}

bool AudioManager::HasClip(std::string_view name) const {
    return _dic.contains(name) || (_loader && _loader->IsPending(name));
}

void AudioManager::PlayAudio(std::string_view name, float volume, bool loop) {
    if (_soundIsOn == 1) {
        return;
    }
    Play(name, volume, loop);
}

void AudioManager::PlayEffectAudio(std::string_view name, float volume, bool loop) {
    if (_soundEffectIsOn == 1) {
        return;
    }
    Play(name, volume, loop);
}

void AudioManager::Play(std::string_view name, float volume, bool loop) {
    auto found = _dic.find(name);
    if (found == _dic.end() && _loader) {
        // Decoded since the last frame but not taken yet.
        TakeLoadedClips();
        found = _dic.find(name);
    }
    if (found == _dic.end() && _loader && _loader->IsPending(name)) {
        // One waiting sound per clip: asking again replaces the earlier request.
        std::erase_if(_waiting, [name](const Waiting& sound) { return sound.name == name; });
        _waiting.push_back({std::string(name), volume, loop});
        return;
    }
    if (found == _dic.end()) {
        engine::Log::Error(Utils::Format("audio is not found 404 : {0}", {std::string(name)}));
        return;
    }
    engine::AudioChannel& channel = FreeChannel();
    channel.SetClip(found->second);
    channel.SetVolume(volume);
    channel.SetLoop(loop);
    channel.Play();
}

engine::AudioChannel& AudioManager::FreeChannel() {
    for (const auto& channel : _audioSourceList) {
        if (!channel->IsPlaying()) {
            return *channel;
        }
    }
    _audioSourceList.push_back(std::make_unique<engine::AudioChannel>());
    return *_audioSourceList.back();
}

bool AudioManager::IsMusicChannel(const engine::AudioChannel& channel) {
    return channel.Clip() && channel.Clip()->Name() == kMainClip;
}

void AudioManager::PlayMain() {
    // Music still waiting for its clip is asked for again, which keeps the one request.
    for (const auto& channel : _audioSourceList) {
        if (IsMusicChannel(*channel) && channel->IsPlaying()) {
            return;
        }
    }
    PlayAudio(kMainClip, kMusicVolume, true);
}

void AudioManager::StopMain() {
    std::erase_if(_waiting, [](const Waiting& sound) { return sound.name == kMainClip; });
    for (const auto& channel : _audioSourceList) {
        if (IsMusicChannel(*channel)) {
            channel->Stop();
        }
    }
}

void AudioManager::ChangeSoundStates(bool on) {
    _soundIsOn = on ? 0 : 1;
    if (on) {
        PlayMain();
    } else {
        StopMain();
    }
    engine::Prefs::Current().SetInt(kSoundPref, _soundIsOn);
}

void AudioManager::ChangeSoundEffectStates(bool on) {
    _soundEffectIsOn = on ? 0 : 1;
    if (!on) {
        std::erase_if(_waiting, [](const Waiting& sound) { return sound.name != kMainClip; });
        for (const auto& channel : _audioSourceList) {
            if (!IsMusicChannel(*channel)) {
                channel->Stop();
            }
        }
    }
    engine::Prefs::Current().SetInt(kSoundEffectPref, _soundEffectIsOn);
    onSoundEffectSwitched.Invoke(on);
}

}  // namespace zeph
