#pragma once

#include "config/tables/SignTbl.h"
#include "ui/UIItemBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zeph {

// One day of the sign-in cycle in "ui_sign": its number, its reward, and either the check mark
// over a greyed cell (signed) or, on the current day, the highlight.
class SignDayItem : public UIItemBase {
public:
    // Side of the table's picture shown in audit mode.
    static constexpr float kAuditIconSize = 80;

    engine::Text* DayNum = nullptr;          // the day's number
    engine::GameObject* SelectBg = nullptr;  // highlight of the current day
    engine::Text* DayReward = nullptr;       // the reward's count
    engine::Image* Icon = nullptr;           // the reward's picture
    engine::Image* Bg = nullptr;             // the cell
    engine::GameObject* Gou = nullptr;       // check mark of a signed day

    // Shows cycle day `day` with its sign-in record: signed (checked and grey), or unsigned and
    // highlighted when it is the current day. In audit mode the icon shows the record's picture.
    void Bind(int day, const SignConfig& row, bool signedDay, bool currentDay, bool audit);
};

}  // namespace zeph
