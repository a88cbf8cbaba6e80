/*
 * Finds sprites by name, checks that they belong to the expected atlas, and switches graphics
 * between grey and normal. The three getters differ only in the atlas name they pass to Find,
 * which does the lookup and the check. The greying functions keep no state here; they write
 * straight to the components they are given.
 */
#include "ui/AtlasManager.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace zeph {

const engine::Sprite* AtlasManager::GetSprite(std::string_view name) const {
    return Find(Atlas_UI, name);
}

const engine::Sprite* AtlasManager::GetRoleSprite(std::string_view name) const {
    return Find(Atlas_Role, name);
}

const engine::Sprite* AtlasManager::GetDangaoSprite(std::string_view name) const {
    return Find(Atlas_Dangao, name);
}

const engine::Sprite* AtlasManager::Find(std::string_view atlas, std::string_view name) {
    const engine::SpriteLibrary& library = engine::SpriteLibrary::Current();
    // The search covers the whole library, so the atlas is checked afterwards. An unknown name
    // returns here, before the error below, which is for sprites found in another atlas.
    const engine::Sprite* sprite = library.Find(name);
    if (!sprite) {
        return nullptr;
    }
    const auto& atlases = library.Atlases();
    const auto index = static_cast<std::size_t>(sprite->atlas);
    // The range test must come first, since it guards the indexing after it. A negative atlas
    // number would have become a huge unsigned value and fails it too.
    if (index >= atlases.size() || atlases[index].name != atlas) {
        engine::Log::Error("sprite " + std::string(name) + " is not in atlas " +
                           std::string(atlas));
        return nullptr;
    }
    return sprite;
}

void AtlasManager::SetButtonEnable(engine::Button& button, bool enable) {
    button.interactable = enable;
    for (engine::Graphic* graphic :
         button.Object().GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->grey = !enable;
    }
}

void AtlasManager::SetImageGray(engine::Image& image) {
    image.grey = true;
}

void AtlasManager::SetImageNormal(engine::Image& image) {
    image.grey = false;
}

// Reaches Image components only and leaves interactable alone, whereas SetButtonEnable greys every
// Graphic.
void AtlasManager::SetGameObjectInChildGray(engine::GameObject& object, bool grey) {
    for (engine::Image* image : object.GetComponentsInChildren<engine::Image>(true)) {
        image->grey = grey;
    }
}

}  // namespace zeph
