#include "ui/UIComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AtlasManager.h"
#include "ui/AudioManager.h"
#include "ui/AuditFalse.h"
#include "ui/AuditHide.h"
#include "ui/AuditImage.h"
#include "ui/LocalizationManager.h"
#include "ui/Mask.h"
#include "ui/PanelBack.h"
#include "ui/QuitOnBack.h"
#include "ui/QuitPage.h"
#include "ui/ResManagerComponent.h"
#include "ui/SceneLoader.h"
#include "ui/TipsPage.h"
#include "ui/TipsView.h"
#include "ui/UILocalize.h"
#include "ui/UIManager.h"
#include "ui/UIResize.h"
#include "ui/UIScaleIn.h"

namespace zeph {

void UIComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<UIManager>("UIManager").Field("AllUI", &UIManager::AllUI);
    registry.Register<TipsView>("TipsView")
        .Field("TipsText", &TipsView::TipsText)
        .Field("Bg", &TipsView::Bg)
        .Field("ShowTime", &TipsView::ShowTime);
    registry.Register<TipsPage>("TipsPage")
        .Field("SureBtn", &TipsPage::SureBtn)
        .Field("CloseBtn", &TipsPage::CloseBtn)
        .Field("DesLabel", &TipsPage::DesLabel);
    registry.Register<QuitPage>("QuitPage")
        .Field("SureBtn", &QuitPage::SureBtn)
        .Field("CancelBtn", &QuitPage::CancelBtn)
        .Field("CloseBtn", &QuitPage::CloseBtn);
    registry.Register<QuitOnBack>("QuitOnBack");
    registry.Register<PanelBack>("PanelBack").Field("CloseButton", &PanelBack::CloseButton);
    registry.Register<UIScaleIn>("UIScaleIn")
        .Field("Seconds", &UIScaleIn::Seconds)
        .Field("FromScale", &UIScaleIn::FromScale);
    registry.Register<Mask>("Mask").Field("MaskImage", &Mask::MaskImage);
    registry.Register<AtlasManager>("AtlasManager")
        .Field("Atlas_UI", &AtlasManager::Atlas_UI)
        .Field("Atlas_Role", &AtlasManager::Atlas_Role)
        .Field("Atlas_Dangao", &AtlasManager::Atlas_Dangao);
    registry.Register<LocalizationManager>("LocalizationManager")
        .Field("Text", &LocalizationManager::Text)
        .Field("Text_Audit", &LocalizationManager::Text_Audit);
    registry.Register<UILocalize>("UILocalize").Field("LanguageKey", &UILocalize::LanguageKey);
    registry.Register<AudioManager>("AudioManager")
        .Field("AudioClipList", &AudioManager::AudioClipList);
    registry.Register<SceneLoader>("SceneLoader");
    registry.Register<ResManagerComponent>("ResManager");
    registry.Register<UIResize>("UIResize").Field("ExtraHeight", &UIResize::ExtraHeight);
    registry.Register<AuditFalse>("AuditFalse");
    registry.Register<AuditHide>("AuditHide");
    registry.Register<AuditImage>("AuditImage")
        .Field("type", &AuditImage::type)
        .Field("sprite", &AuditImage::sprite);
}

}  // namespace zeph
