#pragma once

#include "core/SingletonBehaviour.h"
#include "player/PlayerStore.h"
#include "player/UIPlayerWindows.h"

#include <memory>

namespace zeph {

// The scene component that owns the player's stored state: the player and public records, the
// advertisement cool-down and the configuration version, over a PlayerStore. Init runs once from
// the start-up sequence; until then there are no records and the frame does nothing.
class DataManager : public SingletonBehaviour<DataManager> {
public:
    // Loads both records with the build settings' save key, over the game's preference store,
    // reporting to the host bridge (when the scene has one) and opening windows through the
    // window manager; the host bridge then counts videos on this store, and the dividend
    // simulation (when installed) starts. False (logged) when the save key is not valid: the
    // records are then kept in memory only. A second call does nothing and returns the first
    // result.
    bool Init();

    // The store under the records, or nullptr before Init.
    PlayerStore* Store() const { return _store.get(); }
    // The player record; Init must have run.
    PlayerData& Player() const { return _store->Player(); }
    // The player record of the scene's manager once it is initialised, else nullptr.
    static PlayerData* LoadedPlayer() {
        const DataManager* data = Instance();
        return data && data->Store() ? &data->Player() : nullptr;
    }
    // The public record; Init must have run.
    PublicData& Public() const { return _store->Public(); }
    // Stores the player record now; false (logged) before Init or when it could not be stored.
    bool SavePlayerData() const { return _store && _store->SavePlayerData(); }
    // Stores the public record now; false (logged) before Init or when it could not be stored.
    bool SavePublicData() const { return _store && _store->SavePublicData(); }
    // The stored configuration version, else the host application's one; also before Init.
    int Version() const;
    // Stores the configuration version; false (logged) when it could not be stored.
    bool SetVersion(int version);
    // Seconds left on the advertisement cool-down (0 before Init).
    float ADCDTimes() const { return _store ? _store->ADCDTimes() : 0; }

protected:
    // Frame bookkeeping: online times and timers of the record, the advertisement cool-down.
    void Update(float deltaTime) override;
    // Detaches the store from the host bridge before it goes.
    void OnDestroy() override;

private:
    std::unique_ptr<PlayerStore> _store;
    UIPlayerWindows _windows;
    bool _initResult = false;
};

}  // namespace zeph
