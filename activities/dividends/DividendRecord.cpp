/*
 * Gives the dividend code one way to reach and store the public record; a save goes to the open
 * batch if there is one, else straight to the data manager.
 */
#include "activities/dividends/DividendRecord.h"

#include "activities/dividends/DividendSaveBatch.h"
#include "engine/log/Log.h"
#include "player/DataManager.h"

namespace zeph {

PublicData* DividendRecord::Get() {
    DataManager* data = DataManager::Instance();
    if (!data || !data->Store()) {
        engine::Log::Error("dividend pool: the public record is not loaded");
        return nullptr;
    }
    return &data->Public();
}

void DividendRecord::Save() {
    if (DividendSaveBatch::Defer()) {
        return;
    }
    if (DataManager* data = DataManager::Instance()) {
        data->SavePublicData();
    }
}

}  // namespace zeph
