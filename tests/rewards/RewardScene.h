#pragma once

#include "GridScene.h"

#include "tests/ui/RecordingHost.h"
#include "ui/UIArgs.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {
class UIBase;
}

namespace zeph::test {

// The shipped main scene with its real reward windows, a recording host application, no chance
// of a full-screen ad on closing (unless a test sets one) and no interstitial. A test opens a
// window through the window manager, presses its buttons by pointer and answers the host's ads.
class RewardScene : public GridScene {
protected:
    void SetUp() override;

    // Opens the scene for a player past the tutorial (the shipped windows, no recording ones).
    void OpenScene(const std::function<void(PlayerData&)>& prepare = {});
    // Opens a window by name with arguments.
    void Show(std::string_view name, UIArgs args = {}) const;
    // The window shown, or nullptr.
    UIBase* Shown() const;
    // The name of the window shown ("" for none).
    std::string ShownName() const;
    // Presses a button of the shown window by pointer (a path below the window's panel, e.g.
    // "GetBtn") and runs that frame.
    void Press(std::string_view button) const;
    // True when a button below the shown window's panel is shown and can be pressed.
    bool Pressable(std::string_view button) const;
    // Waits until the window's buttons are alive (the feed-ad delays).
    void WaitForButtons() const { Seconds(3); }
    // The host answers the pending rewarded video: watched to the end, or not.
    void AnswerVideo(bool watched) const;
    // The host answers the full-screen ad.
    void AnswerFullScreen() const;
    // An action that appends `name` to the log of actions run.
    std::function<void()> Action(std::string name);

    std::vector<std::string> actions;  // names of the caller actions run, in order
    std::unique_ptr<RecordingHost> host;
};

}  // namespace zeph::test
