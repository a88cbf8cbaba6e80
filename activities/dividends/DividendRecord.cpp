#include "activities/dividends/DividendRecord.h"

#include "activities/dividends/DividendSaveBatch.h"
#include "core/SceneContext.h"
#include "engine/log/Log.h"
#include "player/DataManager.h"

namespace zeph {

PublicData* DividendRecord::Get() {
    const DataManager& data = SceneContext::Get<DataManager>();
    if (!data.Store()) {
        engine::Log::Error("dividend pool: the public record is not loaded");
        return nullptr;
    }
    return &data.Public();
}

void DividendRecord::Save() {
    if (DividendSaveBatch::Defer()) {
        return;
    }
    SceneContext::Get<DataManager>().SavePublicData();
}

}  // namespace zeph
