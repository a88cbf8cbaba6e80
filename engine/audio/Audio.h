#pragma once

#include <cstdint>

namespace engine {

class Mixer;

// The process's sound output: a mixer feeding the default sound device, or feeding nothing but
// the caller (OpenOffline: tests record the mix that way, frame by frame in step with the game's
// clock). Until one is opened, or when opening fails, sound is silent: clips load by name,
// channels keep their state, nothing is heard.
class Audio {
public:
    // Frames a second of the mix.
    static constexpr int kRate = 44100;

    // Opens the default sound device; false (logged as a warning) when there is none, and the
    // game stays silent.
    static bool Open();
    // Opens a mixer without a device: nothing is heard, Render hands out what would be.
    static void OpenOffline();
    // Closes the output; every sound stops and sound is silent from now on.
    static void Close();
    // True while no output is open.
    static bool IsSilent();
    // The open output's mixer; nullptr while silent.
    static Mixer* Output();
    // Mixes the next `frames` stereo frames into `out` (two samples a frame); false, and
    // nothing written, unless the output was opened offline.
    static bool Render(std::int16_t* out, int frames);
    // Number of mixer channels in use by live AudioChannel objects.
    static int ChannelsInUse();

    // Reserves a mixer channel for a new AudioChannel; returns its number.
    static int AcquireChannel();
    // Gives a mixer channel back (its sound fades out).
    static void ReleaseChannel(int channel);
};

}  // namespace engine
