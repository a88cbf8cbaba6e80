#include "player/DataManager.h"

#include "config/BuildSettings.h"
#include "engine/storage/Prefs.h"
#include "host/SDKManager.h"

namespace zeph {

bool DataManager::Init() {
    if (_store) {
        return _initResult;
    }
    SDKManager* host = SDKManager::Instance();
    _store = std::make_unique<PlayerStore>(engine::Prefs::Current(), host, &_windows);
    _initResult = _store->Init(BuildSettings::Current().saveKey);
    if (host) {
        host->SetPlayerStore(_store.get());
    }
    return _initResult;
}

int DataManager::Version() const {
    return PlayerStore::Version(engine::Prefs::Current(), SDKManager::Instance());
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
    SDKManager* host = SDKManager::Instance();
    if (_store && host) {
        host->SetPlayerStore(nullptr);
    }
}

}  // namespace zeph
