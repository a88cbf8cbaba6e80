#pragma once

#include "engine/scene/Vec2.h"
#include "engine/ui/Color.h"

#include <string>

namespace zeph {

// How one kind of advertisement of the desktop host looks: a full-screen dark backdrop that
// blocks the game below it, or a panel anchored to the bottom of the canvas.
struct AdOverlayStyle {
    std::string name;                        // name of the overlay's object
    bool fullScreen = true;                  // covers the canvas; else a panel of `size`
    engine::Vec2 size{720, 120};             // panel size when not full screen
    engine::Vec2 position{0, 60};            // panel centre above the canvas's bottom centre
    engine::Color backdrop{0, 0, 0, 0.85f};  // colour of the backdrop or panel
    std::string title = "广告";              // heading
    float seconds = 0;                       // countdown length; 0: no countdown
    std::string closeLabel;                  // label of the close button; "": no close button
};

}  // namespace zeph
