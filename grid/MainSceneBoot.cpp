#include "grid/MainSceneBoot.h"

#include "config/TableManager.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"

namespace zeph {

void MainSceneBoot::Awake() {
    if (TableManager::AllDics().empty()) {
        const SDKManager* sdk = SDKManager::Instance();
        TableManager::Init(sdk && sdk->InAudit());
    }
    if (DataManager* data = DataManager::Instance()) {
        data->Init();
    }
}

}  // namespace zeph
