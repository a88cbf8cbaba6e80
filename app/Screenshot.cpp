/*
 * Renders a single frame of the game into an off-screen image and saves it as a PNG. The renderer
 * is lent to the game for one step only, so taking a picture also moves the game forward by a
 * frame.
 */
#include "Screenshot.h"

#include "engine/log/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Game.h"
#include "engine/ui/RectTransform.h"

#include <iostream>

namespace zeph {

bool Screenshot::Take(engine::Game& game, const std::filesystem::path& file,
                      const std::optional<engine::FontFile>& font) {
    auto target = engine::RenderTarget::CreateSoftware(
        static_cast<int>(engine::RectTransform::kCanvasWidth),
        static_cast<int>(engine::RectTransform::kCanvasHeight));
    if (!target) {
        return false;
    }
    engine::SceneRenderer renderer(*target, engine::SpriteLibrary::Current(), font);
    game.SetRenderer(&renderer);
    game.Step();
    // The renderer is a local object, so the game must let go of it before this function returns.
    game.SetRenderer(nullptr);
    if (!target->SavePng(file)) {
        std::cerr << "zeph: cannot write the screenshot " << file.string() << "\n";
        return false;
    }
    engine::Log::Info("Screenshot written to " + file.string());
    return true;
}

}  // namespace zeph
