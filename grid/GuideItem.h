#pragma once

#include "grid/PackageItem.h"

namespace zeph {

class Hero;

// A cell of the tutorial overlay. It shows its own hero figure in place of a battle-field hero,
// so showing, emptying or raising it never touches the battle field, the shadow or the gift-box
// picture.
class GuideItem : public PackageItem {
public:
    zeph::Hero* Hero = nullptr;  // the tutorial's hero figure

protected:
    // Shows its own hero figure at the cell's level.
    void ShowItemTrans() override;
    // Hides its own hero figure.
    void HideItemTrans() override;
    // Raises its own hero figure.
    void RaiseItemTrans() override;
};

}  // namespace zeph
