/*
 * Keeps its object alive across scene loads and requests the change to either scene, swapping the
 * music on the way into play.
 */
#include "ui/SceneLoader.h"

#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ui/AudioManager.h"

#include <string>

namespace zeph {

void SceneLoader::Awake() {
    Object().DontDestroyOnLoad();
    OwnerGame().SetTargetFrameRate(kFrameRate);
}

void SceneLoader::Load() {
    OwnerGame().Scenes().LoadScene(std::string(MAIN));
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopLogin();
        audio->PlayMain();
    } else {
        engine::Log::Error("SceneLoader: no AudioManager");
    }
}

void SceneLoader::Reload() {
    engine::SceneManager& scenes = OwnerGame().Scenes();
    // Undoes the DontDestroyOnLoad of Awake. Otherwise this loader would outlive the change and
    // sit beside the one the start-up scene brings.
    Object().SetParent(&scenes.Active().RootObject());
    scenes.LoadScene(std::string(START));
}

}  // namespace zeph
