#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the UI framework's components with the layout registry under their type names, so
// layout files can attach them: UIManager, TipsView, TipsPage, QuitPage, UIScaleIn, Mask,
// AtlasManager, LocalizationManager, UILocalize, AudioManager, SceneLoader, ResManager, UIResize,
// AuditFalse, AuditHide and AuditImage.
class UIComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
