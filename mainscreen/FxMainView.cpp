/*
 * Slides the cloud to the right by frame time, and once it is within one step of the end marker
 * puts it back for a random pause.
 */
#include "mainscreen/FxMainView.h"

#include "core/Utils.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace zeph {

void FxMainView::Start() {
    if (FX_Cloud && Left) {
        FX_Cloud->SetPosition(Left->Position());
    }
}

void FxMainView::Update(float deltaTime) {
    if (!FX_Cloud || !Left || !Right) {
        return;
    }
    if (_wait) {
        _waitingTime += deltaTime;
        if (_waitingTime >= _needWait) {
            _waitingTime = 0;
            _wait = false;
        }
        return;
    }
    const float step = _cloudSpeed * deltaTime;
    const engine::Vec2 at = FX_Cloud->Position();
    const engine::Vec2 end = Right->Position();
    // At 100 units a second, a frame of 0.02 seconds gives a step of 2, so the cloud returns once
    // it is less than 2 units away.
    if (std::hypot(end.x - at.x, end.y - at.y) < step) {
        FX_Cloud->SetPosition(Left->Position());
        _wait = true;
        _needWait = static_cast<float>(Utils::RandomRange(2, 4));
        return;
    }
    FX_Cloud->SetPosition({at.x + step, at.y});
}

}  // namespace zeph
