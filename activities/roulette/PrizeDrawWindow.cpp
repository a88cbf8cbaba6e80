/*
 * Runs the sequence a draw goes through, whatever the motion looks like. RequestDraw asks
 * RouletteDraw what is due, then goes to StartDraw at once or from the video's callback. StartDraw
 * keeps the prize in _randReward and calls the window's BeginMotion; the window calls HandOut when
 * its motion is over. TakeRecord has to come first, because without _draw a request does nothing.
 */
#include "activities/roulette/PrizeDrawWindow.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "host/AdType.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RouletteData.h"
#include "ui/AudioManager.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

namespace zeph {

std::span<const ManagerNeed> PrizeDrawWindow::NeededManagers() const {
    return SceneNeeds<UIManager, SDKManager, LocalizationManager, AudioManager, DataManager>::kList;
}

void PrizeDrawWindow::OnBack() {
    if (!Drawing()) {
        ActivityWindow::OnBack();
    }
}

void PrizeDrawWindow::TakeRecord() {
    _player = DataManager::LoadedPlayer();
    _rouletteData = _player ? &*_player->RouletteData : nullptr;
    Lang = &Need<LocalizationManager>();
    // Rebuilding _draw also rereads the tuning. With no player loaded it stays empty, so DrawsLeft
    // gives 0 and RequestDraw returns early.
    if (_player) {
        _draw.emplace(*_player);
    } else {
        _draw.reset();
    }
}

int PrizeDrawWindow::DrawsLeft() {
    return _draw ? _draw->LeaveCount() : 0;
}

void PrizeDrawWindow::RequestDraw() {
    if (Drawing() || !_draw) {
        return;
    }
    switch (_draw->Check()) {
        case RouletteDraw::Request::NoCount:
            TipsView::TipByKey("roulette_nocount");
            return;
        case RouletteDraw::Request::Now:
            StartDraw();
            return;
        case RouletteDraw::Request::Video:
            break;
    }
    // The callback may run after the window is gone, so it holds a handle and checks it, rather
    // than capturing this.
    const engine::Handle<PrizeDrawWindow> self(this);
    Need<SDKManager>().PlayVideoAd(AdType::Roulette, [self] {
        PrizeDrawWindow* window = self.Get();
        if (!window || !window->Object().ActiveInHierarchy() || window->Drawing()) {
            engine::Log::Warning("the draw's video paid while its window was gone; no draw");
            return;
        }
        window->StartDraw();
    });
}

void PrizeDrawWindow::StartDraw() {
    SetMask(true);
    const RouletteConfig* prize = _draw->Start(_generator ? &*_generator : nullptr);
    if (!prize) {
        SetMask(false);
        return;
    }
    // Comes after Start, which has already counted the draw, so the number shown includes it.
    ShowCount();
    _randReward = *prize;
    BeginMotion(*prize);
    Need<AudioManager>().Roulette();
}

void PrizeDrawWindow::HandOut() {
    SetMask(false);
    if (_randReward && _draw) {
        // Copied out and cleared before the hand-out, so a second HandOut for the same draw grants
        // nothing.
        const RouletteConfig prize = *_randReward;
        _randReward.reset();
        _draw->HandOut(prize);
    }
    BindValue();
}

void PrizeDrawWindow::SetMask(bool shown) {
    if (BigMask) {
        BigMask->SetActive(shown);
    }
}

}  // namespace zeph
