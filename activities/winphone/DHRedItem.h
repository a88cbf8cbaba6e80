#pragma once

#include "ui/UIItemBase.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace zeph {

struct ChipKind;

// One progress item under the turntable: a prize kind's picture and name, its chips out of 100
// and the bar that fills with them.
class DHRedItem : public UIItemBase {
public:
    engine::Image* Icon = nullptr;         // the kind's picture
    engine::Text* Name = nullptr;          // the kind's name
    engine::Text* ClipCount = nullptr;     // "chips/100"
    engine::Slider* ClipSlider = nullptr;  // chips over 100

    // Shows a kind with its chips.
    void Show(const ChipKind& kind, int chips);
};

}  // namespace zeph
