/*
 * Redirects the cell's three hero hooks to the tutorial's figure; without a figure they do
 * nothing.
 */
#include "grid/GuideItem.h"

#include "battle/Hero.h"

namespace zeph {

void GuideItem::ShowItemTrans() {
    if (Hero) {
        Hero->Init(Level, false);
    }
}

void GuideItem::HideItemTrans() {
    if (Hero) {
        Hero->Hide();
    }
}

void GuideItem::RaiseItemTrans() {
    if (Hero) {
        Hero->LevelUp();
    }
}

}  // namespace zeph
