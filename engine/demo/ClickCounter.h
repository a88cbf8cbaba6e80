#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Button;
class Text;

// Counts the clicks of a button and shows the count in a text ("Clicks: 3").
class ClickCounter : public Component {
public:
    Button* button = nullptr;         // the button counted
    Text* label = nullptr;            // shows prefix + count
    std::string prefix = "Clicks: ";  // text before the count

    // Clicks counted so far.
    int Count() const { return _count; }

protected:
    // Starts counting the button's clicks and shows the count.
    void Awake() override;

private:
    // Writes the count into the label.
    void Refresh();
    int _count = 0;  // clicks counted
};

}  // namespace engine
