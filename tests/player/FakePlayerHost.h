#pragma once

#include "player/IPlayerHost.h"

#include <string>
#include <vector>

namespace zeph {

// A host bridge that records what the player record tells it and answers with set values.
class FakePlayerHost : public IPlayerHost {
public:
    std::string deviceId;                 // answer of DeviceUniqueIdentifier
    int version = 0;                      // answer of GetVersion
    bool inAudit = false;                 // answer of InAudit
    std::vector<std::string> registered;  // GUIDs given to SDKRegister
    std::vector<float> redPockets;        // amounts given to GetRedPocket
    std::vector<int> levelUps;            // levels given to LevelUp
    PlayerStore* store = nullptr;         // the store given to SetPlayerStore

    std::string DeviceUniqueIdentifier() override { return deviceId; }
    int GetVersion() override { return version; }
    void SDKRegister(const std::string& guid) override { registered.push_back(guid); }
    void GetRedPocket(float amount) override { redPockets.push_back(amount); }
    void LevelUp(int level) override { levelUps.push_back(level); }
    bool InAudit() const override { return inAudit; }
    void SetPlayerStore(PlayerStore* playerStore) override { store = playerStore; }
};

}  // namespace zeph
