/*
 * Shows one floating tip at a time. The Show overloads and ShowByKey all end in the three-argument
 * Show, which stores text, start position and colour and starts the ShowTips routine under a fixed
 * name. The routine animates label and background together and clears _showing when it finishes; a
 * new tip stops the running routine by that name first.
 */
#include "ui/TipsView.h"

#include "engine/log/Log.h"
#include "engine/routine/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LocalizationManager.h"

#include <string>

namespace zeph {

void TipsView::Show(std::string_view text) {
    if (!TipsText) {
        engine::Log::Error("TipsView has no label");
        return;
    }
    // The label rests at full opacity; a tip cut short mid-fade must not pass its alpha on.
    engine::Color color = TipsText->color;
    color.a = 1;
    Show(text, {0, 0}, color);
}

void TipsView::Show(std::string_view text, engine::Vec2 position) {
    Show(text, position, engine::Color{0, 0, 0, 1});
}

void TipsView::Show(std::string_view text, engine::Vec2 position, engine::Color color) {
    if (!TipsText || !Bg) {
        engine::Log::Error("TipsView has no label or background");
        return;
    }
    // The old routine must stop before a new one starts, or both would move and fade the same
    // label and background.
    if (_showing) {
        TipsText->Object().SetActive(false);
        Bg->Object().SetActive(false);
        StopRoutine(kRoutineName);
    }
    TipsText->text = std::string(text);
    _localPosition = position;
    TipsText->color = color;
    StartRoutine(ShowTips(), std::string(kRoutineName));
}

// Without a LocalizationManager the key itself is shown and the arguments are dropped.
void TipsView::ShowByKey(std::string_view key, const std::vector<FormatArg>& args) {
    LocalizationManager* texts = LocalizationManager::Instance();
    Show(texts ? texts->GetStringFormat(key, args) : std::string(key));
}

void TipsView::Place(engine::Vec2 at) {
    TipsText->Transform().SetLocalPosition(at);
    Bg->Transform().SetLocalPosition(at);
}

engine::Routine TipsView::ShowTips() {
    _showing = true;
    Place(_localPosition);
    // A tip that was cut short leaves the background partly transparent, so its full opacity is
    // restored here; Show has already set the label's colour.
    Bg->color = engine::Color{1, 1, 1, 1};
    TipsText->Object().SetActive(true);
    Bg->Object().SetActive(true);
    co_await engine::WaitSeconds(kHoldSeconds);
    // With ShowTime 1.5, at 0.75 seconds t is 0.5, so the tip has risen 60 of 120 units at half
    // opacity. A ShowTime of zero skips the loop, so the division never sees it.
    for (float elapsed = 0; elapsed < ShowTime; elapsed += engine::Time::DeltaTime()) {
        const float t = elapsed / ShowTime;
        Place({_localPosition.x, _localPosition.y + _distance * t});
        TipsText->SetAlpha(1 - t);
        Bg->SetAlpha(1 - t);
        co_await engine::NextFrame();
    }
    TipsText->SetAlpha(1);
    TipsText->Object().SetActive(false);
    Bg->Object().SetActive(false);
    Place({0, 0});
    _showing = false;
}

void TipsView::TipByKey(std::string_view key, const std::vector<FormatArg>& args) {
    if (TipsView* tips = Instance()) {
        tips->ShowByKey(key, args);
    }
}

}  // namespace zeph
