#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

#include <cstdint>
#include <vector>

namespace engine {
class RectTransform;
}

namespace zeph {

// The floating reward icon: once shown it circles a path of points (0, 1, ..., last, back to the
// segment 0 to 1, ...), facing its direction of travel, until it is hidden (tapped).
class flyReward : public engine::Component {
public:
    // Where the icon is on its path.
    enum class state {
        start = 0,  // just shown
        loop = 1,   // circling
        end = 2,    // idle, hidden
    };

    std::vector<engine::RectTransform*> Points;  // the path, at least 2 points
    float Speed = 0;                             // canvas units per second

    // Shows the icon at the first point and starts it flying (nothing, logged, with fewer than
    // two points).
    void ShowFly();
    // Hides the icon and stops it.
    void Hide();
    // Where the icon is on its path.
    state CurrentType() const { return _currentType; }
    // The path segment being flown (from Points[index] to Points[index + 1]).
    std::int32_t Index() const { return index; }

protected:
    // The icon starts idle.
    void Awake() override;
    // Flies along the current segment, or turns onto the next.
    void Update(float deltaTime) override;

private:
    std::int32_t index = 0;           // the path segment being flown
    engine::Vec2 _nextPos;            // the end of that segment
    state _currentType = state::end;  // where the icon is on its path
};

}  // namespace zeph
