/*
 * Runs the lucky draw's animation, in which icons travel from their resting places along fixed
 * paths before the prize is handed out. OnEnter records the resting places, BeginMotion starts the
 * clock, and Update advances it and places the icons until the last step is done. Positions are
 * computed from the elapsed time and the resting places instead of being added up frame by frame,
 * so rounding errors do not pile up.
 */
#include "activities/roulette/LuckDrawView.h"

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

#include <algorithm>
#include <string>

namespace zeph {

namespace {

[[maybe_unused]] const bool kInGallery = UIGallery::Add(LuckDrawView::kName, {}, [] {
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        // Three draws made in this period: two left, the next one after a video.
        data.Player().RouletteData->CheckReset(engine::Clock::Now());
        data.Player().RouletteData->TodayCount = 3;
    }
});

// Eases a fraction of a step in and out (0 and 1 at rest, fastest halfway).
float Ease(float t) {
    // The clamp gives 0 for a step that has not begun and 1 for one that is over, which Offset
    // relies on. In between, 0.25 gives about 0.16 and 0.5 gives 0.5.
    const float x = std::clamp(t, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

}  // namespace

void LuckDrawView::Init() {
    WireClose(CloseBtn);
    if (GetBtn) {
        GetBtn->onClick.AddListener(this, [this] { OnClickGet(); });
    }
}

void LuckDrawView::OnEnter(const UIArgs& /*args*/) {
    TakeRecord();
    // If the window is opened again in the middle of a draw, the icons go back to their old
    // resting places first; otherwise their positions on the way would be recorded as the new
    // ones.
    if (Drawing()) {
        PlaceIcons(0);
    }
    _stage = Stage::Stop;
    _randReward.reset();
    const auto icons = Icons();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i]) {
            _rest[i] = icons[i]->Transform().LocalPosition();
        }
    }
    // BindValue places the icons from _rest, so it has to follow the loop that fills it.
    BindValue();
}

engine::Vec2 LuckDrawView::Offset(int icon, float seconds) {
    engine::Vec2 offset{0, 0};
    if (icon < 0 || icon >= 4) {
        return offset;
    }
    const auto column = static_cast<std::size_t>(icon);
    for (std::size_t step = 0; step < kPaths.size(); ++step) {
        // After one and a half steps the first path counts in full, the second by half and later
        // ones not at all, so the sum is the current displacement.
        const float part = Ease(seconds / kStepSeconds - static_cast<float>(step));
        offset = offset + kPaths[step][column] * part;
    }
    return offset;
}

void LuckDrawView::Update(float deltaTime) {
    if (!Drawing()) {
        return;
    }
    _runTime += deltaTime;
    // A long frame can finish several steps at once: after a frame of 2.5 steps, _c is 2 and half
    // a step stays in _runTime.
    while (_runTime >= kStepSeconds && _c < kSteps) {
        _runTime -= kStepSeconds;
        _c += 1;
    }
    if (_c >= kSteps) {
        // The draw's state is cleared before the prize is handed out, so HandOut already finds the
        // motion ended. The icons are placed at the exact end time, and any time beyond it is
        // dropped.
        _stage = Stage::Stop;
        _c = 0;
        _runTime = 0;
        PlaceIcons(kStepSeconds * kSteps);
        HandOut();
        return;
    }
    PlaceIcons(kStepSeconds * static_cast<float>(_c) + _runTime);
}

// The prize is not used, so the icons move the same way whatever has been drawn.
void LuckDrawView::BeginMotion(const RouletteConfig& /*prize*/) {
    _stage = Stage::Start;
    _runTime = 0;
    _c = 0;
}

void LuckDrawView::ShowCount() {
    if (Count) {
        Count->text = std::to_string(DrawsLeft());
    }
}

void LuckDrawView::BindValue() {
    SetMask(false);
    PlaceIcons(0);
    ShowCount();
    if (GetBtn) {
        AtlasManager::SetButtonEnable(*GetBtn, DrawsLeft() > 0);
    }
    if (GetVideo) {
        // Without a draw record the video mark stays hidden.
        GetVideo->SetActive(_draw && _draw->IsAdRoulette());
    }
}

void LuckDrawView::PlaceIcons(float seconds) {
    const auto icons = Icons();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i]) {
            icons[i]->Transform().SetLocalPosition(_rest[i] + Offset(static_cast<int>(i), seconds));
        }
    }
}

}  // namespace zeph
