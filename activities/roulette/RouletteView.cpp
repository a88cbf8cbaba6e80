/*
 * Drives the wheel window frame by frame. BeginMotion starts _spin, Update copies its angle to the
 * Table object until it rests, then counts _showLeft down and calls HandOut. Drawing() reads _spin
 * and _showLeft together, so the draw counts as running through both phases. OnEnter clears both,
 * along with the pending prize.
 */
#include "activities/roulette/RouletteView.h"

#include "activities/roulette/RouletteItem.h"
#include "config/TableManager.h"
#include "config/tables/RouletteTbl.h"
#include "core/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RouletteData.h"
#include "ui/AtlasManager.h"
#include "ui/UIGallery.h"

#include <string>

namespace zeph {

namespace {

[[maybe_unused]] const bool kInGallery = UIGallery::Add(RouletteView::kName, {}, [] {
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        // Three draws made in this period: two left, the next one after a video.
        data.Player().RouletteData->CheckReset(engine::Clock::Now());
        // Set after CheckReset, so that a period change is settled first and does not restart the
        // count when the window asks for the draws left.
        data.Player().RouletteData->TodayCount = 3;
    }
});

}  // namespace

void RouletteView::Init() {
    // The tuning is copied into _spin, so a later change to these fields has no effect until Init
    // runs again.
    _spin = WheelSpin({Acceleration, Deceleration, MaxSpeed, MinSpeed});
    SetMask(false);
    WireClose(BackBtn);
    if (Go) {
        Go->onClick.AddListener(this, [this] { OnGo(); });
    }
}

void RouletteView::OnEnter(const UIArgs& /*args*/) {
    TakeRecord();
    _spin.Halt();
    _showLeft = 0;
    // Drops the prize of a spin that was cut short, so it cannot be handed out later.
    _randReward.reset();
    SetMask(false);
    const auto* table = TableManager::GetTable<RouletteTbl>();
    const std::size_t rows = table ? table->list.size() : 0;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (RouletteItem* item = Items[i]) {
            // Slots beyond the table's rows are hidden: with 8 slots and 6 rows, slots 6 and 7 are
            // switched off.
            item->Object().SetActive(i < rows);
            if (i < rows) {
                item->Init(table->list[i]);
            }
        }
    }
    BindValue();
    PlayBannerAd();
}

void RouletteView::Update(float deltaTime) {
    // Has to come before the Stop test: the wheel is already at rest during this pause, so that
    // test would return and the prize would not be handed out.
    if (_showLeft > 0) {
        _showLeft -= deltaTime;
        if (_showLeft <= 0) {
            // Zeroed before HandOut, so Drawing() is already false while the pop-up opens and the
            // window redraws.
            _showLeft = 0;
            HandOut();
        }
        return;
    }
    if (_spin.CurrentState() == State::Stop) {
        return;
    }
    const bool rested = _spin.Advance(deltaTime);
    SetAngle(_spin.Angle());
    if (rested) {
        _showLeft = kShowSeconds;
    }
}

void RouletteView::BeginMotion(const RouletteConfig& prize) {
    // Starts from the angle on screen, so the wheel does not jump. Going from slot 2 to slot 5
    // turns it 1800 + 45 x 3 = 1935 degrees.
    _spin.Begin(Table ? Table->Transform().localRotation : 0, prize.index);
}

void RouletteView::ShowCount() {
    if (LeaveCount) {
        LeaveCount->text = "剩余次数：" + std::to_string(DrawsLeft());
    }
}

void RouletteView::BindValue() {
    ShowCount();
    const int left = DrawsLeft();
    if (Go) {
        AtlasManager::SetButtonEnable(*Go, left > 0);
    }
    // Read after DrawsLeft, which may restart the period's count that IsAdRoulette depends on.
    const bool video = _draw && _draw->IsAdRoulette();
    if (GoText) {
        engine::RectTransform& label = GoText->Transform();
        label.SetLocalPosition({video ? kGoTextVideoX : kGoTextX, label.LocalPosition().y});
    }
    if (GoVideo) {
        GoVideo->SetActive(video);
    }
}

void RouletteView::SetAngle(float degrees) {
    if (Table) {
        Table->Transform().localRotation = degrees;
    }
}

}  // namespace zeph
