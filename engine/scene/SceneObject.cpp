/*
 * Gives each object the next id and a shared cell that its destructor nulls.
 */
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
std::uint64_t g_nextInstanceId = 1;
}  // namespace

SceneObject::SceneObject() : _id(g_nextInstanceId++), _life(std::make_shared<SceneObject*>(this)) {}

SceneObject::~SceneObject() {
    *_life = nullptr;
}

}  // namespace engine
