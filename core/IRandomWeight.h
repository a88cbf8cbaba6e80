#pragma once

namespace zeph {

// An item that can be drawn by weight (see RandomByWeight).
class IRandomWeight {
public:
    virtual ~IRandomWeight() = default;
    // The item's draw weight; 0 (or below) means it is never drawn.
    virtual int Weight() const = 0;
};

}  // namespace zeph
