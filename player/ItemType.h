#pragma once

namespace zeph {

// What a grid cell holds; stored as its number.
enum class ItemType {
    Cell = 0,  // empty usable cell
    Item = 1,  // a hero
    Bag = 2,   // a red bag
    Box = 3,   // a gift box
    Lock = 4,  // not unlocked yet
};

}  // namespace zeph
