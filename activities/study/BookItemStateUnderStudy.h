#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace zeph {

class BookItem;

// The countdown on a study item's under-study object. Each time the object is shown it works out
// the seconds left from the stored start, then once a second (the first at once) lowers them by
// one and shows them, with a bar filling toward the end; when none are left the item becomes
// collectable.
class BookItemStateUnderStudy : public engine::Component {
public:
    BookItem* _bookItem = nullptr;        // the item counting down
    engine::Text* residueTime = nullptr;  // the time left
    engine::Slider* progress = nullptr;   // the share of the study done
    std::int32_t ResidueSeconds = 0;      // seconds left before the next tick

    // The seconds left before the first tick of a study of `seconds` started at `start`, seen at
    // `now` (seconds since 1970): seconds + 1 - (now - start), truncated, kept within 0 and
    // seconds + 1 (a clock set back does not lengthen a study; an unreadable start counts as
    // done).
    static std::int32_t Residue(std::int32_t seconds, double start, double now);
    // Lowers the seconds left by one and shows them; at 0 or below the item becomes collectable
    // and the ticks stop.
    void Tick();

protected:
    // Works out the seconds left and starts the ticks (once).
    void OnEnable() override;
};

}  // namespace zeph
