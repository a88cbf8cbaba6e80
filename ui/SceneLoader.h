#pragma once

#include "core/ISceneUser.h"
#include "core/SingletonBehaviour.h"

#include <string_view>

namespace zeph {

// Loads the play and start-up scenes. Its object survives scene loads, and it sets the frame
// rate target of 60 frames per second. (The engine has a single pointer, so there is no
// multi-touch to switch off.)
class SceneLoader : public SingletonBehaviour<SceneLoader>, public ISceneUser {
public:
    // The managers it uses: sounds.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Name of the play scene.
    static constexpr std::string_view MAIN = "main";
    // Name of the start-up scene.
    static constexpr std::string_view START = "start";
    // Frames per second the game aims at.
    static constexpr int kFrameRate = 60;

    // Loads the play scene (at the end of the frame) and switches from the start-up music to
    // the play music.
    void Load();
    // Gives its object back to the loaded scene, so that it goes with it, and loads the
    // start-up scene (which brings its own loader).
    void Reload();

protected:
    void Awake() override;
};

}  // namespace zeph
