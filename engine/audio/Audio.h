#pragma once

#include <string>

namespace engine {

// The process's sound device (SDL2_mixer). Until a device is opened, or when opening fails, sound
// is silent: clips load by name, channels keep their state, nothing is heard.
class Audio {
public:
    // Opens the default sound device; false (logged as a warning) when there is none, and the
    // game stays silent.
    static bool Open();
    // Closes the device; sound is silent from now on.
    static void Close();
    // True while no device is open.
    static bool IsSilent();
    // Number of mixer channels in use by live AudioChannel objects.
    static int ChannelsInUse();

    // Reserves a mixer channel for a new AudioChannel; returns its number.
    static int AcquireChannel();
    // Gives a mixer channel back (its sound stops).
    static void ReleaseChannel(int channel);
};

}  // namespace engine
