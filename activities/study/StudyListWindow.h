#pragma once

#include "ui/ActivityWindow.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace zeph {

class StudyItemBase;

// Base of the study and exchange windows: a list with one row per row of the window's table.
// On each entry the list stops scrolling, the banner ad is asked for, and a tenth of a second
// later the list scrolls again and shows its rows; the rows are made on the first entry only, as
// copies of the template named after their number ("BookItem1" ...), and kept.
class StudyListWindow : public ActivityWindow {
public:
    // The managers the study windows and their rows use: the window manager, the host bridge
    // and the records.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Seconds between the entry and the showing of the rows.
    static constexpr float kShowDelay = 0.1f;
    // Height of one row of the list.
    static constexpr float kRowHeight = 136;

    engine::RectTransform* ContentTrans = nullptr;  // parent of the rows
    engine::ScrollRect* Scroll = nullptr;           // the list's scroll view
    engine::Button* CloseBtn = nullptr;             // closes the window

    // Wires the close button.
    void Init() override;
    // Stops the list, asks for the banner ad and shows the rows a little later.
    void OnEnter(const UIArgs& args) override;
    // The rows made so far, in order.
    const std::vector<StudyItemBase*>& Items() const { return _items; }

protected:
    // The row template (a StudyItemBase below the list's viewport).
    virtual engine::GameObject* ItemTemplate() const = 0;
    // The start of each row's name.
    virtual std::string_view ItemPrefix() const = 0;
    // The number of rows of the window's table.
    virtual int RowCount() const = 0;
    // Runs after the rows were shown.
    virtual void OnRowsShown() {}

private:
    // Lets the list scroll, makes the rows on the first call and shows every row.
    void ShowRows();
    // Makes one copy of the template per table row.
    void CreateItems();

    std::vector<StudyItemBase*> _items;  // the rows, in order
};

}  // namespace zeph
