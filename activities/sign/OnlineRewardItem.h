#pragma once

#include "config/tables/SignOnlineRewardTbl.h"
#include "ui/UIItemBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zeph {

// One online milestone above the bar of "ui_sign": its minutes, its reward, and the check mark
// over a grey icon once taken today.
class OnlineRewardItem : public UIItemBase {
public:
    engine::Image* Icon = nullptr;      // the reward's picture
    engine::Text* Time = nullptr;       // "N分钟"
    engine::Text* Num = nullptr;        // the reward's count
    engine::GameObject* Gou = nullptr;  // check mark of a milestone taken

    // Shows a milestone, taken today or not.
    void Bind(const SignOnlineRewardConfig& row, bool taken);
};

}  // namespace zeph
