#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

// One field of a registered component type that layouts set and copies carry over: a value read
// from JSON, a reference to one scene object (or a component on it), or a list of references.
struct FieldBinding {
    // What the field holds.
    enum class Kind { Value, Reference, ReferenceList };

    std::string name;  // the field's name in layouts
    Kind kind = Kind::Value;
    // Value: sets the field from JSON; returns "" or the reason it failed.
    std::function<std::string(Component&, const Json&)> setValue;
    // Value: copies the field from one component to another of the same type.
    std::function<void(const Component& from, Component& to)> copyValue;
    // Reference / list: sets the field from target objects; returns "" or the reason it failed
    // (for instance: the object lacks the component type the field needs).
    std::function<std::string(Component&, const std::vector<GameObject*>&)> setTargets;
    // Reference / list: the objects the field points at now (nullptr entries for none).
    std::function<std::vector<GameObject*>(const Component&)> getTargets;
};

}  // namespace engine
