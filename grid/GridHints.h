#pragma once

#include "engine/scene/Vec2.h"

namespace engine {
class GameObject;
}

namespace zeph {

// The two beginner hints of the grid: a hand that slides from a hero to the first hero of the
// same level, and a marker on the buy button. Each shows after the player has been idle for a
// while, and at most one shows at a time (the merge hint wins when both are due).
class GridHints {
public:
    // Hand's speed in canvas units per second.
    static constexpr float kHandSpeed = 200;

    // Takes the two markers (either may be missing) and hides them.
    void Init(engine::GameObject* mergeGuide, engine::GameObject* buyGuide, int stopSeconds);
    // One frame: the merge-hint search, the hand's slide, then the buy hint.
    void Update(float deltaTime);
    // A buy tap: hides the buy hint and restarts its idle time.
    void OnBuyTap();
    // A drop: hides the merge hint and restarts its idle time.
    void OnDrop();

private:
    // Looks for the first pair of equal heroes once the player has been idle long enough.
    void UpdateCheckMergeGuide(float deltaTime);
    // Slides the hand towards the partner hero, starting again from the first one.
    void UpdateMergeGuide(float deltaTime);
    // Shows the buy marker after enough idle time while a cell is empty.
    void UpdateBuyGuide(float deltaTime);
    // True when the marker exists and is shown.
    static bool Shown(const engine::GameObject* marker);

    engine::GameObject* _mergeGuide = nullptr;  // the sliding hand
    engine::GameObject* _buyGuide = nullptr;    // the buy-button marker
    int _stopSeconds = 0;                       // idle seconds before a hint shows
    float _buyTime = 0;                         // idle time of the buy hint
    float _mergeTime = 0;                       // idle time of the merge hint
    engine::Vec2 _from;                         // where the hand starts
    engine::Vec2 _to;                           // where the hand goes
};

}  // namespace zeph
