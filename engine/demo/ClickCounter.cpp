/*
 * Counts clicks through a listener on the button and rewrites the label after each one; either
 * pointer may be null.
 */
#include "engine/demo/ClickCounter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

void ClickCounter::Awake() {
    if (button) {
        button->onClick.AddListener(this, [this] {
            ++_count;
            Refresh();
        });
    }
    Refresh();
}

void ClickCounter::Refresh() {
    if (label) {
        label->text = prefix + std::to_string(_count);
    }
}

}  // namespace engine
