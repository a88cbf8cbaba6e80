#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/scene/Event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// Music and sound effects: clips by name played on a pool of reused channels, with the player's
// music and effect switches kept in the preferences "sound" and "soundEffect". The flags read
// backwards: 1 means switched off, 0 means on.
class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    // Preference holding the music flag.
    static constexpr std::string_view kSoundPref = "sound";
    // Preference holding the effect flag.
    static constexpr std::string_view kSoundEffectPref = "soundEffect";
    // Name of the music clip.
    static constexpr std::string_view kMainClip = "main";
    // Volume of the music.
    static constexpr float kMusicVolume = 0.8f;

    // Resource paths of the clips ("Sounds/click.wav"), set in the scene; a clip is known by its
    // file name without extension.
    std::vector<std::string> AudioClipList;
    // Raised with the new state when effects are switched on or off; the battle sets its shot
    // channels' volume from it.
    engine::Event<bool> onSoundEffectSwitched;

    // Plays a clip as music, unless music is switched off.
    void PlayAudio(std::string_view name, float volume, bool loop);
    // Plays a clip as an effect, unless effects are switched off.
    void PlayEffectAudio(std::string_view name, float volume, bool loop);
    // Switches music on (the music starts) or off (it fades out); the choice is stored.
    void ChangeSoundStates(bool on);
    // Switches effects on or off (the effects sounding fade out); the choice is stored and
    // onSoundEffectSwitched raised.
    void ChangeSoundEffectStates(bool on);
    // The music flag: 1 off, 0 on.
    std::int32_t GetSoundInfo() const { return _soundIsOn; }
    // The effect flag: 1 off, 0 on.
    std::int32_t GetSoundEffectInfo() const { return _soundEffectIsOn; }
    // True when a clip of this name is known (loaded or still loading).
    bool HasClip(std::string_view name) const;
    // True while some clip of AudioClipList is still being decoded.
    bool Loading() const { return _loader && _loader->Loading(); }
    // The channels made so far (they are reused; one is added only when all are busy).
    const std::vector<std::unique_ptr<engine::AudioChannel>>& Channels() const {
        return _audioSourceList;
    }

    // Button click.
    void Click() { PlayEffect("click"); }
    // Warning.
    void Warning() { PlayEffect("warning"); }
    // A reward is received.
    void Get() { PlayEffect("get"); }
    // Success.
    void Success() { PlayEffect("success"); }
    // Failure.
    void Fail() { PlayEffect("fail"); }
    // Level up.
    void LevelUp() { PlayEffect("levelup"); }
    // A skill is about to fire.
    void SkillBefore() { PlayEffect("skill"); }
    // A hero is bought.
    void Buy() { PlayEffect("sunflower"); }
    // Money is received.
    void Money() { PlayEffect("money"); }
    // A hero is sold.
    void Sell() { PlayEffect("sell"); }
    // Two heroes merge.
    void Merge() { PlayEffect("merge"); }
    // Alarm.
    void Alarm() { PlayEffect("alarm"); }
    // The roulette turns.
    void Roulette() { PlayEffect("turntable"); }
    // A battle is lost.
    void Lose() { PlayEffect("lose"); }
    // Starts the music (looped, at kMusicVolume) unless it is already playing.
    void PlayMain();
    // Starts the music of the start-up screen (the same clip).
    void PlayLogin() { PlayMain(); }
    // Stops the music.
    void StopMain();
    // Stops the music of the start-up screen.
    void StopLogin() { StopMain(); }

protected:
    void Awake() override;
    // Takes the clips loaded since the last frame and starts the sounds that waited for them.
    void Update(float deltaTime) override;

private:
    // Plays a named effect at full volume, once.
    void PlayEffect(std::string_view name) { PlayEffectAudio(name, 1.0f, false); }
    // A sound asked for before its clip was loaded; it starts when the clip arrives.
    struct Waiting {
        std::string name;  // the clip
        float volume;      // 0 to 1
        bool loop;         // repeats until stopped
    };

    // Plays a known clip on a free channel (a new one when all are busy); a clip still loading
    // plays once it is loaded.
    void Play(std::string_view name, float volume, bool loop);
    // Moves the clips loaded so far into the table and plays the sounds waiting for them.
    void TakeLoadedClips();
    // The first channel not playing; a new one when all are busy.
    engine::AudioChannel& FreeChannel();
    // True when the channel holds the music clip.
    static bool IsMusicChannel(const engine::AudioChannel& channel);

    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> _dic;  // clip by name
    std::vector<std::unique_ptr<engine::AudioChannel>> _audioSourceList;  // channels made so far
    std::unique_ptr<engine::AudioClipLoader> _loader;  // loads AudioClipList off the frames
    std::vector<Waiting> _waiting;      // sounds asked for while their clip was loading
    std::int32_t _soundIsOn = 0;        // music flag: 1 off, 0 on
    std::int32_t _soundEffectIsOn = 0;  // effect flag: 1 off, 0 on
};

}  // namespace zeph
