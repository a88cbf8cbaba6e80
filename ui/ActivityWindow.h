#pragma once

#include "ui/UIBase.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace zeph {

// Base of the activity windows opened from the main screen: their close buttons close the window
// without an action, most entries end by asking the host for the banner ad, and their lists place
// copies of a row template in a grid.
class ActivityWindow : public UIBase {
protected:
    // Makes a button close the window; nothing for nullptr.
    void WireClose(engine::Button* button);
    // Closes the window shown (CloseUI without action).
    static void CloseWindow();
    // Asks the host for the banner ad (logged without a host).
    static void PlayBannerAd();
    // Places the `index`-th entry of a list of `columns` columns and rows `rowHeight` apart,
    // filling its parent's width from the top.
    static void PlaceRow(engine::RectTransform& row, int index, int columns, float rowHeight);
    // Makes a list area (anchored at the top of its viewport) tall enough for `count` entries.
    static void FitRows(engine::RectTransform& area, int count, int columns, float rowHeight);
    // Scrolls a vertical list of rows `rowHeight` apart so that row `index` stands at the top
    // of its viewport, or as near as the end of the list lets it.
    static void ScrollToRow(engine::ScrollRect& list, int index, float rowHeight);
};

}  // namespace zeph
