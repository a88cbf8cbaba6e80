#include "ui/SceneLoader.h"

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

std::span<const ManagerNeed> SceneLoader::NeededManagers() const {
    return SceneNeeds<AudioManager>::kList;
}

void SceneLoader::Load() {
    OwnerGame().Scenes().LoadScene(std::string(MAIN));
    AudioManager& audio = Need<AudioManager>();
    audio.StopLogin();
    audio.PlayMain();
}

void SceneLoader::Reload() {
    engine::SceneManager& scenes = OwnerGame().Scenes();
    // Undoes the DontDestroyOnLoad of Awake. Otherwise this loader would outlive the change and
    // sit beside the one the start-up scene brings.
    Object().SetParent(&scenes.Active().RootObject());
    scenes.LoadScene(std::string(START));
}

}  // namespace zeph
