/*
 * Drives the reward windows for the tests the way a player and a host application would. Opening,
 * pressing and answering an ad each run a frame afterwards, so a test can check the result at
 * once. Button paths are built from the name of the window shown at that moment, so a press goes
 * to the current window only.
 */
#include "RewardScene.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "host/SDKManager.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

#include <stdexcept>

namespace zeph::test {

void RewardScene::SetUp() {
    GridScene::SetUp();
    SetTuning({{"RewardViewInteractionAdPro", "0"}});
    host = std::make_unique<RecordingHost>();
}

void RewardScene::OpenScene(const std::function<void(PlayerData&)>& prepare) {
    Open(
        [&prepare](PlayerData& player) {
            // Set before the test's own changes, so prepare has the last word.
            player.InGuide = false;
            if (prepare) {
                prepare(player);
            }
        },
        false);
}

void RewardScene::Show(std::string_view name, UIArgs args) const {
    UIManager::Instance()->ShowUI(name, std::move(args));
    game->Step(kFrame);
}

UIBase* RewardScene::Shown() const {
    return UIManager::Instance()->CurrentUI();
}

std::string RewardScene::ShownName() const {
    const UIBase* shown = Shown();
    // With no window open this gives an empty name, not a failure, so tests can compare against
    // it.
    return shown ? shown->Object().Name() : std::string();
}

void RewardScene::Press(std::string_view button) const {
    if (!Shown()) {
        throw std::runtime_error("no window to press " + std::string(button));
    }
    Tap(Find("UI/" + ShownName() + "/Panel/" + std::string(button)));
}

bool RewardScene::Pressable(std::string_view button) const {
    const engine::GameObject& object = Find("UI/" + ShownName() + "/Panel/" + std::string(button));
    const auto* control = object.GetComponent<engine::Button>();
    return object.ActiveInHierarchy() && control && control->IsInteractable();
}

void RewardScene::AnswerVideo(bool watched) const {
    // An empty result means not watched; any watched video is reported as an empty JSON object.
    SDKManager::Instance()->PlayVideoCallBack(watched ? "{}" : "");
    game->Step(kFrame);
}

void RewardScene::AnswerFullScreen() const {
    SDKManager::Instance()->PlayFullScreenCallBack("false");
    game->Step(kFrame);
}

std::function<void()> RewardScene::Action(std::string name) {
    // The action holds this and must not run after the fixture is gone.
    return [this, name = std::move(name)] { actions.push_back(name); };
}

}  // namespace zeph::test
