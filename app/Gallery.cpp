#include "Gallery.h"

#include "Screenshot.h"

#include "config/TableManager.h"
#include "desktop/AdOverlay.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <cmath>
#include <string>
#include <system_error>
#include <vector>

namespace zeph {

namespace {

// Frames of the settling time on the fixed clock.
int SettleFrames() {
    return static_cast<int>(std::lround(Gallery::kSettleSeconds / engine::Game::kFixedStep));
}

// The stand-in advertisements drawn now (among the objects kept across scene loads).
std::vector<AdOverlay*> ShownAds(engine::Game& game) {
    std::vector<AdOverlay*> shown;
    for (engine::Scene* scene : {&game.Scenes().Active(), &game.Scenes().Kept()}) {
        for (const auto& root : scene->Roots()) {
            for (AdOverlay* overlay : root->GetComponentsInChildren<AdOverlay>()) {
                shown.push_back(overlay);
            }
        }
    }
    return shown;
}

// Removes every stand-in advertisement, so the next picture starts without one.
void DismissAds(engine::Game& game) {
    for (AdOverlay* overlay : ShownAds(game)) {
        overlay->Dismiss();
    }
}

// Loads the scene afresh for a picture, for a player past the tutorial (whose overlay would cover
// every window), in the mode asked for; false (logged) when it does not load.
bool Reload(engine::Game& game, std::string_view scene, bool audit) {
    DismissAds(game);
    if (!game.Scenes().LoadSceneNow(scene)) {
        engine::Log::Error("Gallery: the scene " + std::string(scene) + " does not load");
        return false;
    }
    if (DataManager* data = DataManager::Instance(); data && data->Store()) {
        data->Player().InGuide = false;
    }
    if (SDKManager* sdk = SDKManager::Instance()) {
        sdk->SetInAudit(audit);
    }
    return true;
}

// Draws the screen as `name`.png; with advertisements over it, draws it without them, then with
// them as `name`.ad.png. The game clock stands still meanwhile, so both show the same moment.
bool Shoot(engine::Game& game, const std::filesystem::path& folder, const std::string& name,
           const std::optional<engine::FontFile>& font) {
    const float scale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    const std::vector<AdOverlay*> ads = ShownAds(game);
    for (AdOverlay* overlay : ads) {
        overlay->Object().SetActive(false);
    }
    bool ok = Screenshot::Take(game, folder / (name + ".png"), font);
    if (!ads.empty()) {
        for (AdOverlay* overlay : ads) {
            overlay->Object().SetActive(true);
        }
        ok = Screenshot::Take(game, folder / (name + ".ad.png"), font) && ok;
        DismissAds(game);
    }
    engine::Time::SetTimeScale(scale);
    return ok;
}

}  // namespace

bool Gallery::Run(engine::Game& game, std::string_view scene, const std::filesystem::path& folder,
                  const std::optional<engine::FontFile>& font, bool audit) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error("Gallery: cannot create " + folder.string() + ": " + error.message());
        return false;
    }
    // The tables of the mode; the scene, loaded for each picture, reads them from the start.
    TableManager::Init(audit);
    if (!Reload(game, scene, audit)) {
        return false;
    }
    game.RunFixed(SettleFrames());
    bool ok = Shoot(game, folder, "main", font);
    const UIManager* manager = UIManager::Instance();
    if (!manager) {
        engine::Log::Error("Gallery: the scene has no window manager");
        return false;
    }
    const auto& samples = UIGallery::Samples();
    for (const std::string& name : manager->WindowNames()) {
        if (!samples.contains(name)) {
            engine::Log::Error("Gallery: the window " + name + " has no gallery sample");
            ok = false;
        }
    }
    for (const auto& [name, sample] : samples) {
        if (!Reload(game, scene, audit)) {
            ok = false;
            continue;
        }
        if (sample.prepare) {
            sample.prepare();
        }
        UIManager* windows = UIManager::Instance();
        windows->ShowUI(name, sample.args);
        const UIBase* shown = windows->CurrentUI();
        if (!shown || shown->Object().Name() != name) {
            engine::Log::Error("Gallery: the window " + name + " cannot open");
            ok = false;
            continue;
        }
        game.RunFixed(SettleFrames());
        ok = Shoot(game, folder, name, font) && ok;
    }
    DismissAds(game);
    engine::Log::Info("Gallery written to " + folder.string());
    return ok;
}

}  // namespace zeph
