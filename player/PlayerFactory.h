#pragma once

#include "player/IPlayerHost.h"

namespace zeph {

class PlayerData;

// Creates the record of a new player.
class PlayerFactory {
public:
    // Length of the device-identifier prefix used as the player's GUID.
    static constexpr std::size_t kDeviceGuidLength = 64;
    // Energy of a new player when the tuning table does not say.
    static constexpr int kDefaultNewPlayerEnergy = 40;

    // A new player's record: random name, number and avatar, today's login, the tuning table's
    // energy, and a GUID taken from the device identifier (or a random one) that is registered
    // with the host when one is given.
    static PlayerData CreatePlayerData(IPlayerHost* host);

private:
    static std::string MakeGuid(IPlayerHost* host);
};

}  // namespace zeph
