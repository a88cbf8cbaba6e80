/*
 * Keeps the object from its single Awake call, so a layout needs only to list the component.
 */
#include "engine/scene/KeepOnLoad.h"

#include "engine/scene/GameObject.h"

namespace engine {

void KeepOnLoad::Awake() {
    Object().DontDestroyOnLoad();
}

}  // namespace engine
