#pragma once

namespace engine {

class SceneManager;

// Draws a frame of the scenes; implemented by the renderer and plugged into Game. Draw the roots
// of SceneManager::DrawOrder() and their active descendants in sibling order.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    // Draws the current frame.
    virtual void Render(const SceneManager& scenes) = 0;
};

}  // namespace engine
