#pragma once

#include <string>

namespace engine {
class Component;
class GameObject;
class Text;
}  // namespace engine

namespace zeph {

// Changes made through scene references a layout may leave unset: each does nothing for
// nullptr, so a window whose layout lacks an optional piece still works.
class SceneRefs {
public:
    // Shows or hides an object.
    static void SetShown(engine::GameObject* object, bool shown);
    // Shows or hides a component's object.
    static void SetShown(engine::Component* component, bool shown);
    // Sets a label's text.
    static void SetText(engine::Text* label, std::string text);
};

}  // namespace zeph
