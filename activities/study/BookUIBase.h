#pragma once

#include "activities/study/StudyListWindow.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zeph {

// The study window "ui_technology" (no arguments): one BookItem per row of the technology table,
// and the tab that opens the exchange window.
class BookUIBase : public StudyListWindow {
public:
    // Name of the window.
    static constexpr std::string_view kName = "ui_technology";

    engine::GameObject* BookItemGo = nullptr;  // the row template
    engine::Button* ExchangeTab = nullptr;     // opens the exchange window

    // Wires the close button and the exchange tab.
    void Init() override;

protected:
    engine::GameObject* ItemTemplate() const override { return BookItemGo; }
    std::string_view ItemPrefix() const override { return "BookItem"; }
    int RowCount() const override;
};

}  // namespace zeph
