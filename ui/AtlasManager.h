#pragma once

#include "core/SingletonBehaviour.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
struct Sprite;
}  // namespace engine

namespace zeph {

// Sprite lookup in the game's three atlases and greying of buttons and images. The grey
// material is the engine's grey flag of every graphic (engine::Graphic::grey).
class AtlasManager : public SingletonBehaviour<AtlasManager> {
public:
    // Name of the atlas of interface sprites.
    std::string Atlas_UI = "ui";
    // Name of the atlas of hero and enemy sprites.
    std::string Atlas_Role = "role";
    // Name of the atlas of item icons (the "cake" atlas).
    std::string Atlas_Dangao = "icons";

    // The sprite of this name in the interface atlas; nullptr for an empty name, and nullptr
    // (logged) when that atlas has no such sprite.
    const engine::Sprite* GetSprite(std::string_view name) const;
    // The sprite of this name in the hero atlas (same rules).
    const engine::Sprite* GetRoleSprite(std::string_view name) const;
    // The sprite of this name in the icon atlas (same rules).
    const engine::Sprite* GetDangaoSprite(std::string_view name) const;

    // Makes a button interactable or not; every graphic on and below it is drawn normally, or
    // grey when disabled.
    static void SetButtonEnable(engine::Button& button, bool enable);
    // Draws one image grey.
    static void SetImageGray(engine::Image& image);
    // Draws one image normally.
    static void SetImageNormal(engine::Image& image);
    // Draws every image on and below an object grey, or normally again.
    static void SetGameObjectInChildGray(engine::GameObject& object, bool grey);

private:
    // The sprite of this name when it belongs to the named atlas.
    static const engine::Sprite* Find(std::string_view atlas, std::string_view name);
};

}  // namespace zeph
