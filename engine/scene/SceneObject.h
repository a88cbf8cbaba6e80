#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything that lives in a scene (objects and components): a unique instance id and a
// liveness cell that weak handles watch, so a handle never points at freed memory.
class SceneObject {
public:
    SceneObject();
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // A process-wide unique id, never reused.
    std::uint64_t InstanceId() const { return _id; }
    // The cell that holds this object's address until it is freed, then nullptr.
    const std::shared_ptr<SceneObject*>& LifeCell() const { return _life; }

private:
    std::uint64_t _id;                    // unique instance id
    std::shared_ptr<SceneObject*> _life;  // this object's address until it is freed
};

}  // namespace engine
