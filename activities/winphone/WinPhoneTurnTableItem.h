#pragma once

#include "ui/UIItemBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zeph {

struct WinPhoneTurntableRewardsConfig;

// One of the eight slots painted on the turntable: the prize's picture and name, and the glow
// that marks the slot the wheel stopped on.
class WinPhoneTurnTableItem : public UIItemBase {
public:
    engine::Image* Icon = nullptr;          // the prize kind's picture
    engine::Text* ReardName = nullptr;      // the prize kind's name and the chips won
    engine::GameObject* Occlude = nullptr;  // the glow of the slot drawn

    // Shows a prize (an unknown kind shows the cash picture and no name); nullptr leaves the slot
    // empty.
    void Show(const WinPhoneTurntableRewardsConfig* prize);
    // Shows or hides the glow.
    void SetHighlight(bool shown);
};

}  // namespace zeph
