#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Color.h"
#include "ui/FormatArg.h"

#include <string_view>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zeph {

// The floating tip: a short text on a background that appears, waits half a second, then rises
// by 120 units while fading out over ShowTime seconds. A new tip replaces a showing one at once.
class TipsView : public SingletonBehaviour<TipsView> {
public:
    // Name of the routine that shows a tip.
    static constexpr std::string_view kRoutineName = "ShowTips";
    // Seconds a tip stands still before it rises.
    static constexpr float kHoldSeconds = 0.5f;
    // Units a tip rises while it fades.
    static constexpr float kDistance = 120.0f;

    engine::Text* TipsText = nullptr;  // the tip's label
    engine::Image* Bg = nullptr;       // the image behind the label
    float ShowTime = 1.5f;             // seconds of the rise and fade

    // Shows a tip at position zero in the label's colour.
    void Show(std::string_view text);
    // Shows a tip at a position (local to this object) in black.
    void Show(std::string_view text, engine::Vec2 position);
    // Shows a tip at a position in a colour.
    void Show(std::string_view text, engine::Vec2 position, engine::Color color);
    // Shows the localised format text of a key at position zero in the label's colour.
    void ShowByKey(std::string_view key, const std::vector<FormatArg>& args = {});
    // True while a tip is on screen.
    bool Showing() const { return _showing; }
    // ShowByKey on the scene's tip view; nothing when the scene has none.
    static void TipByKey(std::string_view key, const std::vector<FormatArg>& args = {});

private:
    // Rise-and-fade of the current tip.
    engine::Routine ShowTips();
    // Moves label and background to a position local to this object.
    void Place(engine::Vec2 at);

    float _distance = kDistance;  // units the tip rises
    engine::Vec2 _localPosition;  // where the current tip starts
    bool _showing = false;        // a tip is on screen
};

}  // namespace zeph
