#pragma once

#include <string>

namespace zeph {

class PlayerStore;

// What the player record needs of the host application; the host bridge implements it and
// installs itself in ServiceSlot<IPlayerHost>.
class IPlayerHost {
public:
    virtual ~IPlayerHost() = default;
    // The platform's unique identifier of this device (may be empty).
    virtual std::string DeviceUniqueIdentifier() = 0;
    // The host application's version number ("getVersion").
    virtual int GetVersion() = 0;
    // Registers the identity of a newly created player ("SDKRegister").
    virtual void SDKRegister(const std::string& guid) = 0;
    // Reports a money gain in coins ("getRedPocket").
    virtual void GetRedPocket(float amount) = 0;
    // Reports the player's new level ("levelUp").
    virtual void LevelUp(int level) = 0;
    // True while the game runs in store-review (audit) mode.
    virtual bool InAudit() const = 0;
    // The store whose record counts watched videos and whose cool-down gates them (nullptr:
    // none). The store must outlive its use by the host.
    virtual void SetPlayerStore(PlayerStore* store) = 0;
};

}  // namespace zeph
