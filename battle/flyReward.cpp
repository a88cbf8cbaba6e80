/*
 * Steps an icon along a list of points, one segment at a time. ShowFly places it on the first
 * point, Update moves it towards the end of the segment, and Hide stops it; the end state makes
 * Update do nothing.
 */
#include "battle/flyReward.h"

#include "battle/BattleMath.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace zeph {

void flyReward::Awake() {
    _currentType = state::end;
}

void flyReward::ShowFly() {
    if (Points.size() < 2 || !Points.front()) {
        engine::Log::Error("flyReward: the path needs at least two points");
        return;
    }
    Object().SetActive(true);
    index = 0;
    Transform().SetPosition(Points.front()->Position());
    _currentType = state::start;
}

void flyReward::Hide() {
    Object().SetActive(false);
    _currentType = state::end;
}

void flyReward::Update(float deltaTime) {
    if (_currentType == state::end) {
        return;
    }
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    // ShowFly checks only the first point, so a later null point ends the flight here.
    if (next >= Points.size() || !Points[next]) {
        Hide();
        return;
    }
    _nextPos = Points[next]->Position();
    const engine::Vec2 position = Transform().Position();
    // The icon faces left; a half turn about the vertical axis mirrors it to face right.
    const float width = std::fabs(Transform().localScale.x);
    // Taking the absolute width first keeps the sign from flipping back on the next frame.
    Transform().localScale.x = _nextPos.x > position.x ? -width : width;
    const float step = Speed * deltaTime;
    if (step <= BattleMath::Distance(position, _nextPos)) {
        Transform().SetPosition(BattleMath::Towards(position, _nextPos, step));
    } else {
        // The icon does not move in this frame. With 4 points, finishing segment 2 gives next = 3
        // and index 0, so it then heads for Points[1].
        index = next + 1 == Points.size() ? 0 : static_cast<std::int32_t>(next);
        _currentType = state::loop;
    }
}

}  // namespace zeph
