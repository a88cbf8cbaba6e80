#pragma once

#include "engine/scene/Handle.h"
#include "ui/ActivityWindow.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace zeph {

class LocalizationManager;
class PlayerData;
struct BonusPlayerInfo;

// The dividend pool "ui_bonus" (no arguments): yesterday's income and the payout per building,
// the latest holders newest first, the piggy bank's bar with the way to feed it, and a rules
// panel. It shows the pool as it was on entering; robots that join meanwhile are listed at the
// next entry. With no holder listed (each day's run empties the list, and once every robot of the
// pool has joined no one joins any more) a line says so.
class BonusView : public ActivityWindow {
public:
    // The managers the window uses: the window manager, the records and texts.
    std::span<const ManagerNeed> NeededManagers() const override;
    // The piggy-bank window the feed button opens (another activity).
    static constexpr std::string_view kPigWindow = "ui_pig";
    // Name of the window.
    static constexpr std::string_view kName = "ui_bonus";
    // Height of one holder row.
    static constexpr float kRowHeight = 70;
    // Keys of the rules panel's texts, in order.
    static constexpr std::array<std::string_view, 7> kDetailKeys{
        "bouns_detail_title",         "bouns_detail_notice1_title", "bouns_detail_notice1_desc",
        "bouns_detail_notice2_title", "bouns_detail_notice2_desc",  "bouns_detail_notice3_title",
        "bouns_detail_notice3_desc"};

    engine::Button* CloseButton = nullptr;              // closes the window
    engine::Button* FeedButton = nullptr;               // opens the piggy bank
    engine::Button* BonusDetailBtn = nullptr;           // opens the rules panel
    engine::Button* BonusDetailCloseBtn = nullptr;      // closes the rules panel
    engine::Text* LastIncome = nullptr;                 // yesterday's income of the pool
    engine::Text* LastIncomeAverage = nullptr;          // the payout per building
    engine::GameObject* Grid = nullptr;                 // parent of the holder rows
    engine::GameObject* TodayCanBonusPlayer = nullptr;  // the holder row template
    engine::GameObject* BonusDetailObj = nullptr;       // the rules panel
    std::vector<engine::Text*> BonusDetailTexts;        // the rules panel's 7 texts
    engine::Slider* Slider = nullptr;                   // the piggy bank's bar
    engine::Text* SliderLv = nullptr;                   // the piggy bank's level
    engine::GameObject* EmptyTip = nullptr;             // says that no holder is listed

    // Wires the buttons.
    void Init() override;
    // Lists the pool anew, then asks for the banner ad.
    void OnEnter(const UIArgs& args) override;
    // Shows the figures, the holders newest first and the piggy bank.
    void BindData();
    // Adds a holder row.
    void AddDetail(const BonusPlayerInfo& info);
    // Opens the piggy bank.
    void OnClickFeed();
    // Shows the rules panel.
    void OnClickBonusDetailBtn();
    // Hides the rules panel.
    void OnClickBonusDetailCloseBtn();
    // Closes the window.
    void OnClickBack() { CloseWindow(); }

private:
    std::vector<engine::Handle<engine::GameObject>> DetailItems;  // the holder rows made
    PlayerData* _player = nullptr;
    const LocalizationManager* Lang = nullptr;
};

}  // namespace zeph
