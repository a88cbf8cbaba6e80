/*
 * Loads the tables only when none are present, but calls the data manager's Init each time.
 */
#include "grid/MainSceneBoot.h"

#include "config/TableManager.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"

namespace zeph {

void MainSceneBoot::Awake() {
    if (TableManager::AllDics().empty()) {
        TableManager::Init(SDKManager::IsAuditOn());
    }
    if (DataManager* data = DataManager::Instance()) {
        data->Init();
    }
}

}  // namespace zeph
