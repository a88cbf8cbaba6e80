#pragma once

#include "config/tables/LevelUpTbl.h"
#include "ui/UIItemBase.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zeph {

class PlayerData;
struct LevelUpRewardData;

// One row of "ui_levelupreward": the level, its reward and bonus experience, and the claim
// button, or the claimed mark once the level is claimed. A click on the button claims the
// reward through its pop-up (LevelUpRewardClaim), or shows why it cannot.
class LevelUpRewardItem : public UIItemBase {
public:
    engine::Text* Desc = nullptr;            // "达到N级"
    engine::Text* RewardCount = nullptr;     // the reward
    engine::Text* RewardExpCount = nullptr;  // the bonus experience (or the reward's text)
    engine::Button* RewardBtn = nullptr;     // claims the reward
    engine::Image* RewardBtnIcon = nullptr;  // the button's face
    engine::Image* RewardIcon = nullptr;     // the reward's icon
    engine::GameObject* Finished = nullptr;  // the claimed mark

    // Binds the row to a level-up record; `rewardFinish` runs after each claim click.
    void Init(const LevelUpConfig& config, std::function<void()> rewardFinish);
    // Shows the record and its state.
    void BindValue();
    // The claim button.
    void OnClickGetAward();

protected:
    // Wires the claim button.
    void Awake() override;

private:
    // Shows the reward's pictures and texts by its type.
    void BindReward();

    LevelUpConfig _config;  // the row's record
    PlayerData* _player = nullptr;
    LevelUpRewardData* _data = nullptr;   // the player's claims
    std::function<void()> _rewardFinish;  // runs after each claim click
};

}  // namespace zeph
