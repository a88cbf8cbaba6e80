#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace zeph {

struct BonusPlayerInfo;

// One holder row of "ui_bonus": the holder's name (at most 7 characters), join time and caption.
class BonusViewItem : public engine::Component {
public:
    engine::Text* NickName = nullptr;    // the holder's name
    engine::Text* CreateTime = nullptr;  // the join time "HH:mm:ss"
    engine::Text* Desc = nullptr;        // the caption

    // Shows a holder.
    void BindData(const BonusPlayerInfo& info);
};

}  // namespace zeph
