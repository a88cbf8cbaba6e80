#pragma once

#include "core/ISceneUser.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
}

namespace zeph {

// The demo scene's video button: asks the host bridge for a rewarded video and shows a floating
// tip when the video paid out.
class VideoDemoButton : public engine::Component, public ISceneUser {
public:
    // The managers it uses: the host bridge.
    std::span<const ManagerNeed> NeededManagers() const override;
    engine::Button* button = nullptr;                    // the button that asks for the video
    std::string rewardTip = "视频看完啦，奖励已到账！";  // tip shown after a watched video

protected:
    // Listens to the button.
    void Awake() override;

private:
    // Asks for the video.
    void Play();
};

}  // namespace zeph
