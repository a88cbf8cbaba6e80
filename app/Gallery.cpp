#include "Gallery.h"

#include "Screenshot.h"

#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "host/AdOverlay.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <cmath>
#include <string>
#include <system_error>

namespace zeph {

namespace {

// Frames of the settling time on the fixed clock.
int SettleFrames() {
    return static_cast<int>(std::lround(Gallery::kSettleSeconds / engine::Game::kFixedStep));
}

// Closes every open window (the stack may restore a few before it is empty).
void CloseAll(UIManager& windows) {
    for (int i = 0; i < 16 && (windows.ShowingUI() || windows.CurrentUI()); ++i) {
        windows.CloseUI();
    }
}

// Removes the stand-in advertisements a window left behind when it closed (an interstitial, a
// full-screen ad), so each picture shows only the window and the ads it asks for itself.
void DismissAds(engine::Game& game) {
    for (engine::Scene* scene : {&game.Scenes().Active(), &game.Scenes().Kept()}) {
        for (const auto& root : scene->Roots()) {
            for (AdOverlay* overlay : root->GetComponentsInChildren<AdOverlay>(true)) {
                overlay->Dismiss();
            }
        }
    }
}

}  // namespace

bool Gallery::Run(engine::Game& game, const std::filesystem::path& folder,
                  const std::optional<engine::FontFile>& font) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error("Gallery: cannot create " + folder.string() + ": " + error.message());
        return false;
    }
    // The pictures show a player past the tutorial, whose overlay would cover every window.
    if (DataManager* data = DataManager::Instance(); data && data->Store()) {
        data->Player().InGuide = false;
    }
    game.RunFixed(SettleFrames());
    bool ok = Screenshot::Take(game, folder / "main.png", font);
    UIManager* windows = UIManager::Instance();
    if (!windows) {
        engine::Log::Error("Gallery: the scene has no window manager");
        return false;
    }
    const auto& samples = UIGallery::Samples();
    for (const std::string& name : windows->WindowNames()) {
        if (!samples.contains(name)) {
            engine::Log::Error("Gallery: the window " + name + " has no gallery sample");
            ok = false;
        }
    }
    for (const auto& [name, sample] : samples) {
        if (sample.prepare) {
            sample.prepare();
        }
        windows->ShowUI(name, sample.args);
        const UIBase* shown = windows->CurrentUI();
        if (!shown || shown->Object().Name() != name) {
            engine::Log::Error("Gallery: the window " + name + " cannot open");
            ok = false;
            CloseAll(*windows);
            continue;
        }
        game.RunFixed(SettleFrames());
        ok = Screenshot::Take(game, folder / (name + ".png"), font) && ok;
        CloseAll(*windows);
        game.RunFixed(1);
        DismissAds(game);
        game.RunFixed(1);
    }
    engine::Log::Info("Gallery written to " + folder.string());
    return ok;
}

}  // namespace zeph
