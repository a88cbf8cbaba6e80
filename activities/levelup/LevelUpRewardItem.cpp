/*
 * Shows one level-up record as a list row and turns a click on its button into an offer of the
 * reward. Init stores the record and the player, then BindValue writes the general texts and the
 * claimed state and lets BindReward adjust them by reward type. A click goes through
 * LevelUpRewardClaim, which judges the claim and supplies the pop-up, after which the row is bound
 * again and the owner's callback runs. Until Init has found a loaded player, binding and clicks do
 * nothing.
 */
#include "activities/levelup/LevelUpRewardItem.h"
#include "core/SceneContext.h"
#include "ui/SceneRefs.h"

#include "activities/levelup/ELevelUpRewardType.h"
#include "activities/levelup/LevelUpRewardClaim.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/LevelUpRewardData.h"
#include "player/PlayerData.h"
#include "ui/AtlasManager.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <optional>
#include <string>

namespace zeph {

namespace {

// Sets an image's sprite, optionally at the sprite's natural size (nothing for nullptr).
void SetSprite(engine::Image* image, std::string_view sprite, bool nativeSize) {
    if (!image) {
        return;
    }
    // The sprite is assigned before SetNativeSize, because the natural size is that of the sprite
    // the image holds at that moment.
    image->sprite = std::string(sprite);
    if (nativeSize) {
        image->SetNativeSize();
    }
}

// How a row shows a reward kind: its icon (none: hidden), the key of its count line (none: the
// plain count), the key its exp line takes instead (none: the exp line stays) and the button's
// face, at the sprite's natural size or the template's.
struct RewardLook {
    std::string_view icon;
    std::string_view countKey;
    std::string_view expKey;
    std::string_view face;
    bool nativeFace;
};

// The look of a reward type; none for a type the rows do not know.
std::optional<RewardLook> LookOf(int type) {
    // The enum has int as its underlying type, so casting an arbitrary table number is well
    // defined; a number without a case drops out of the switch to nullopt.
    switch (static_cast<ELevelUpRewardType>(type)) {
        case ELevelUpRewardType::Money:
            // Here the count goes into the count line through its key, the icon is hidden and the
            // exp line keeps the bonus experience.
            return RewardLook{"", "levelupreward_rewardtype1", "", "ui_btn_slhb_hb", true};
        case ELevelUpRewardType::WithDraw:
            return RewardLook{"", "levelupreward_rewardtype2", "", "ui_btn_slhb_tx", true};
        case ELevelUpRewardType::Energy:
            // Here the split is the other way round: for a count of 20 the count line is the plain
            // "20", and the exp line is replaced by the text of its own key with 20 filled in.
            return RewardLook{"ui_icon_mf", "", "levelupreward_rewardtype3", "ui_btn_kong", false};
        case ELevelUpRewardType::AuditMoney:
            return RewardLook{"ui_icon_hua_1", "", "levelupreward_rewardtype4", "ui_btn_kong",
                              false};
        case ELevelUpRewardType::Box:
            return RewardLook{"ui_icon_libao", "", "levelupreward_rewardtype5", "ui_btn_kong",
                              false};
    }
    return std::nullopt;
}

}  // namespace

void LevelUpRewardItem::Awake() {
    if (RewardBtn) {
        RewardBtn->onClick.AddListener(this, [this] { OnClickGetAward(); });
    }
}

void LevelUpRewardItem::Init(const LevelUpConfig& config, std::function<void()> rewardFinish) {
    // The record is copied because the window passes an element of a list that lives only while it
    // is being opened, whereas the row needs the record at later clicks.
    _config = config;
    _player = DataManager::LoadedPlayer();
    // A plain pointer into the player record, which keeps ownership; it is null exactly when
    // _player is, so testing _player covers both.
    _data = _player ? &*_player->LevelUpRewardData : nullptr;
    _rewardFinish = std::move(rewardFinish);
    BindValue();
}

void LevelUpRewardItem::BindValue() {
    // The two pictures are not part of this test: a row without them still binds, and they are
    // checked where they are used.
    if (!_player || !Desc || !RewardCount || !RewardExpCount || !RewardBtn || !Finished) {
        return;
    }
    Desc->text = LocalizationManager::FormatOf("levelupreward_desc", {_config.Level});
    RewardExpCount->text =
        LocalizationManager::FormatOf("levelupreward_exp", {_config.LevelUpAddExp});
    // This money wording is a default. BindReward overwrites it for the known types, and a row of
    // an unknown type keeps it.
    RewardCount->text =
        LocalizationManager::FormatOf("levelupreward_rewardtype1", {_config.LevelUpRewardCount});
    const bool claimed = _data->IsClaimed(_config.Level);
    // The normal look is set only for a row that can be claimed now, the same condition under
    // which Check answers Offered.
    if (_player->PlayerLevel >= _config.Level && !claimed) {
        if (auto* face = RewardBtn->Object().GetComponent<engine::Image>()) {
            AtlasManager::SetImageNormal(*face);
        }
    }
    // The mark and the button take turns: exactly one of them is meant to show, depending on the
    // claim.
    SceneRefs::SetShown(Finished, claimed);
    SceneRefs::SetShown(&RewardBtn->Object(), !claimed);
    // A claimed row still shows what it gave, with its own icon.
    BindReward();
}

void LevelUpRewardItem::BindReward() {
    const std::optional<RewardLook> look = LookOf(_config.LevelUpRewardType);
    // An unknown type leaves the texts from BindValue and the template's pictures as they are.
    if (!look) {
        return;
    }
    const int count = _config.LevelUpRewardCount;
    if (RewardIcon) {
        // The icon is switched on as well as off, so a row bound to another record later does not
        // keep the visibility of the earlier one.
        RewardIcon->Object().SetActive(!look->icon.empty());
        SetSprite(RewardIcon, look->icon, false);
    }
    RewardCount->text = look->countKey.empty()
                            ? std::to_string(count)
                            : LocalizationManager::FormatOf(look->countKey, {count});
    if (!look->expKey.empty()) {
        RewardExpCount->text = LocalizationManager::FormatOf(look->expKey, {count});
    }
    SetSprite(RewardBtnIcon, look->face, look->nativeFace);
}

void LevelUpRewardItem::OnClickGetAward() {
    if (!_player) {
        return;
    }
    // The state is judged anew at the click, against the current player record and not against
    // what the row last showed. The two refusals show a tip and return, so they reach neither the
    // pop-up nor the callback.
    switch (LevelUpRewardClaim::Check(_config, *_player)) {
        case LevelUpRewardClaim::Outcome::NotReached:
            TipsView::TipByKey("levelupreward_cannotreward");
            return;
        case LevelUpRewardClaim::Outcome::Claimed:
            TipsView::TipByKey("levelupreward_rewarded");
            return;
        case LevelUpRewardClaim::Outcome::Offered:
            break;
    }
    LevelUpRewardClaim::Offer offer = LevelUpRewardClaim::MakeOffer(_config, *_player);
    // An empty name means that the reward type has no pop-up; the row is still refreshed below.
    if (!offer.window.empty()) {
        SceneContext::Get<UIManager>().ShowUI(offer.window, std::move(offer.args));
    }
    BindValue();
    if (_rewardFinish) {
        _rewardFinish();
    }
}

}  // namespace zeph
