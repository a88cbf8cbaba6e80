/*
 * Shows the player's energy against a cap read once in Start. Update moves the fill on each frame
 * and calls Refresh for the text and water surface at a slower beat. A cap of zero or less
 * switches both off, which also keeps the divisions by it valid.
 */
#include "grid/EnergyGauge.h"

#include "config/Config.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "ui/LocalizationManager.h"

#include <algorithm>
#include <exception>
#include <string>

namespace zeph {

namespace {

// The loaded player record, or nullptr.
const PlayerData* Player() {
    // Looked up afresh on each call, so a record loaded after Start is picked up by the next
    // Update.
    const DataManager* data = DataManager::Instance();
    return data && data->Store() ? &data->Player() : nullptr;
}

}  // namespace

void EnergyGauge::Start() {
    try {
        _maxEnergy = Config::Get<int>("MaxEnergy");
    } catch (const std::exception& e) {
        // The cap stays 0 after a failed read, so the gauge remains still instead of failing.
        engine::Log::Error(std::string("EnergyGauge: ") + e.what());
    }
    if (const PlayerData* player = Player()) {
        Refresh(player->Energy);
    }
}

void EnergyGauge::Update(float deltaTime) {
    const PlayerData* player = Player();
    if (!player || _maxEnergy <= 0) {
        return;
    }
    _energyTime += deltaTime;
    if (_energyTime >= kRefreshSeconds) {
        Refresh(player->Energy);
        _energyTime = 0;
    }
    if (WaterValue) {
        WaterValue->fillAmount = static_cast<float>(player->Energy) / _maxEnergy;
    }
}

void EnergyGauge::Refresh(int energy) {
    if (_maxEnergy <= 0) {
        return;
    }
    if (LeaveCount) {
        const LocalizationManager* lang = LocalizationManager::Instance();
        LeaveCount->text = lang ? lang->GetStringFormat("buy_energy", {energy, _maxEnergy})
                                : std::to_string(energy) + "/" + std::to_string(_maxEnergy);
    }
    if (Water) {
        // With 25 of 100 energy, empty is 0.75 and the surface sits at y = -75; energy above the
        // cap, say 120, clamps to 0 and leaves it at the top.
        const float empty = std::clamp(1.0f - static_cast<float>(energy) / _maxEnergy, 0.0f, 1.0f);
        engine::RectTransform& surface = Water->Transform();
        surface.SetLocalPosition({surface.LocalPosition().x, -kWaterDepth * empty});
    }
}

}  // namespace zeph
