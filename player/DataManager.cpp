/*
 * Builds the player store once and lends it to the host bridge until the component is destroyed.
 * The frame update waits for that store, while the version calls go straight to the preferences
 * and need none.
 */
#include "player/DataManager.h"

#include "config/BuildSettings.h"
#include "core/ServiceSlot.h"
#include "engine/storage/Prefs.h"
#include "player/IRobotTask.h"

namespace zeph {

bool DataManager::Init() {
    if (_store) {
        return _initResult;
    }
    IPlayerHost* host = ServiceSlot<IPlayerHost>::Get();
    _store = std::make_unique<PlayerStore>(engine::Prefs::Current(), host, &_windows);
    _initResult = _store->Init(BuildSettings::Current().saveKey);
    if (host) {
        host->SetPlayerStore(_store.get());
    }
    // Started last because the simulation takes the records loaded above.
    if (IRobotTask* robots = ServiceSlot<IRobotTask>::Get()) {
        robots->Init();
    }
    return _initResult;
}

int DataManager::Version() const {
    return PlayerStore::Version(engine::Prefs::Current(), ServiceSlot<IPlayerHost>::Get());
}

bool DataManager::SetVersion(int version) {
    return PlayerStore::SetVersion(engine::Prefs::Current(), version);
}

void DataManager::Update(float deltaTime) {
    if (_store) {
        _store->Update(deltaTime);
    }
}

void DataManager::OnDestroy() {
    IPlayerHost* host = ServiceSlot<IPlayerHost>::Get();
    if (_store && host) {
        // The host holds a plain pointer, so it is cleared before this component frees the store.
        host->SetPlayerStore(nullptr);
    }
}

}  // namespace zeph
