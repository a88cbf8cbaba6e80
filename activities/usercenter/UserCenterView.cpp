/*
 * Shows the player's name and id and lets the player switch music and sound effects on or off. On
 * entry the switches are set from AudioManager's flags, and the pictures are then drawn from the
 * switches. A later change of a switch goes to AudioManager through OnToggleClick, which redraws
 * the pictures. Widgets missing from the layout are skipped.
 */
#include "activities/usercenter/UserCenterView.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "ui/AudioManager.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

namespace zeph {

namespace {

// The initialiser runs for its side effect, entering the window in the gallery; the constant
// itself is not read.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(UserCenterView::kName, {});

// Shows the on picture or the off picture of a switch.
void ShowState(const engine::Toggle* toggle, engine::GameObject* on, engine::GameObject* off) {
    // A missing switch counts as off, so its off picture is shown.
    const bool isOn = toggle && toggle->IsOn();
    if (on) {
        on->SetActive(isOn);
    }
    if (off) {
        off->SetActive(!isOn);
    }
}

}  // namespace

std::span<const ManagerNeed> UserCenterView::NeededManagers() const {
    return SceneNeeds<UIManager, AudioManager>::kList;
}

void UserCenterView::BindEvent() {
    if (CloseBtn) {
        CloseBtn->onClick.AddListener(this, [this] { OnClickBack(); });
    }
    if (MusicToggle) {
        MusicToggle->onValueChanged.AddListener(this,
                                                [this](bool on) { OnToggleClick(kMusic, on); });
    }
    if (EffectToggle) {
        EffectToggle->onValueChanged.AddListener(this,
                                                 [this](bool on) { OnToggleClick(kEffect, on); });
    }
}

void UserCenterView::OnEnter(const UIArgs& /*args*/) {
    _player = DataManager::LoadedPlayer();
    const AudioManager& audio = Need<AudioManager>();
    if (MusicToggle) {
        // A stored flag of 0 means on, so the comparison turns 0 into a set switch; the same holds
        // for effects below.
        MusicToggle->SetIsOn(audio.GetSoundInfo() == 0, false);
    }
    if (EffectToggle) {
        EffectToggle->SetIsOn(audio.GetSoundEffectInfo() == 0, false);
    }
    // Must follow the two SetIsOn calls, because the pictures are read from the switches and not
    // from AudioManager.
    BindValue();
    PlayBannerAd();
}

void UserCenterView::BindValue() {
    // Without a loaded player the texts keep what they had, while the switches still work.
    if (_player && Name) {
        Name->text = _player->NickName;
    }
    if (_player && Id) {
        Id->text = _player->Id;
    }
    BindToggle();
}

void UserCenterView::BindToggle() {
    ShowState(MusicToggle, MusicOn, MusicOff);
    ShowState(EffectToggle, EffectOn, EffectOff);
}

void UserCenterView::OnToggleClick(int type, bool on) {
    AudioManager& audio = Need<AudioManager>();
    const std::string state = on ? "True" : "False";
    if (type == kMusic) {
        engine::Log::Info("点击了音乐按钮" + state);
        audio.ChangeSoundStates(on);
    } else if (type == kEffect) {
        engine::Log::Info("点击了音效按钮" + state);
        audio.ChangeSoundEffectStates(on);
    }
    BindToggle();
}

}  // namespace zeph
