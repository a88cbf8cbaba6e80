#pragma once

#include "config/tables/StudyItemConfig.h"
#include "player/StudyTable.h"
#include "rewards/RewardOffer.h"
#include "ui/UIItemBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace zeph {

class PlayerData;
struct TechonologyItemData;

// Base of the rows of the study and exchange windows. A row is a copy of the window's template
// named after its item ("BookItem3"); binding reads the number from that name and the row of that
// number from the row's table. The row's record entry is kept in the player record under the
// table and the number.
class StudyItemBase : public UIItemBase {
public:
    engine::Text* studyCount = nullptr;  // today's count left, shown for rows with a daily count

    std::int32_t ID = 0;     // the item's number
    StudyItemConfig Config;  // the item's row

    // Reads the number from the object's name and looks up its row; false (logged) when the
    // table has none, and the row then shows nothing.
    bool Bind();
    // Shows the row and its record.
    virtual void Show() = 0;

    // The pop-up that offers `amount` of an award type, with `grant` run when it grants: type 1
    // "ui_getmoney" {coins (int64), Tech, none, grant, grant}, 2 "ui_getEnergy" and 3 "ui_getBox"
    // {true, amount (int32), grant}, 4 "ui_getAuditMoney" {coins (int64), Sell, none, grant};
    // nullopt for any other type.
    static std::optional<RewardOffer> MakeOffer(int awardType, int amount,
                                                std::function<void()> grant);
    // A table amount as a whole number, truncated toward zero and kept within 0 and the largest
    // 32-bit count.
    static int WholeAmount(float amount);

protected:
    // The table of the rows.
    virtual StudyTable Table() const = 0;

    // True once Bind found the row.
    bool Bound() const { return _bound; }
    // The row's entry in the player record (appended and saved when new); nullptr without a
    // loaded record or before binding. Valid until the next entry is appended.
    TechonologyItemData* Record() const;
    // True when the row has a daily count and today's count has reached it.
    bool DailyLimitReached() const;
    // Shows the count label with a localised format of (count left, daily count) when the row has
    // a daily count, else hides it.
    void ShowCount(std::string_view key) const;

    // The loaded player record, or nullptr.
    static PlayerData* Player();
    // Stores the player record.
    static void SavePlayer();

private:
    bool _bound = false;  // the row was found
};

}  // namespace zeph
