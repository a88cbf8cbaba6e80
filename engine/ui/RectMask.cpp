/*
 * Lets a point through by testing the object's rotated, scaled rectangle, edges included.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool RectMask::Contains(float worldX, float worldY) const {
    return !IsActiveAndEnabled() || Transform().ContainsWorldPoint({worldX, worldY});
}

}  // namespace engine
