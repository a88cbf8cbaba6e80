/*
 * Closes activity windows, asks the host for the banner ad and does the grid arithmetic of their
 * lists. PlaceRow and FitRows clamp the column count alike, so passing both the same columns and
 * row height keeps the entries inside the fitted area.
 */
#include "ui/ActivityWindow.h"

#include "core/ServiceSlot.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/IUIHost.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace zeph {

void ActivityWindow::WireClose(engine::Button* button) {
    if (!button) {
        return;
    }
    button->onClick.AddListener(this, [] { CloseWindow(); });
}

void ActivityWindow::CloseWindow() {
    SceneContext::Get<UIManager>().CloseUI();
}

void ActivityWindow::PlayBannerAd() {
    if (IUIHost* host = ServiceSlot<IUIHost>::Get()) {
        host->PlayBannerAd();
    } else {
        engine::Log::Warning("no host for the banner ad");
    }
}

void ActivityWindow::PlaceRow(engine::RectTransform& row, int index, int columns, float rowHeight) {
    const int perRow = std::max(columns, 1);
    const float width = row.ParentSize().x / static_cast<float>(perRow);
    row.anchorMin = row.anchorMax = {0, 1};
    // Offsets point at cell centres, with y negative going down: index 4 in 3 columns of width 200
    // gives x 300 and y -1.5 rows.
    row.anchoredPosition = {width * (static_cast<float>(index % perRow) + 0.5f),
                            -rowHeight * (static_cast<float>(index / perRow) + 0.5f)};
}

void ActivityWindow::FitRows(engine::RectTransform& area, int count, int columns, float rowHeight) {
    const int perRow = std::max(columns, 1);
    // Rounds up to whole rows: 7 entries in 3 columns make 3 rows.
    area.sizeDelta.y = rowHeight * static_cast<float>((std::max(count, 0) + perRow - 1) / perRow);
}

void ActivityWindow::ScrollToRow(engine::ScrollRect& list, int index, float rowHeight) {
    if (!list.content) {
        return;
    }
    const engine::RectTransform& view = list.viewport ? *list.viewport : list.Transform();
    const float range = list.content->Size().y - view.Size().y;
    const float depth = rowHeight * static_cast<float>(std::max(index, 0));
    // Position 1 is the top, 0 the end: depth 300 of range 600 gives 0.5. Content that fits its
    // view stays at 1, avoiding a division by zero.
    list.SetVerticalNormalizedPosition(range > 0 ? 1 - std::min(depth / range, 1.0f) : 1.0f);
}

}  // namespace zeph
