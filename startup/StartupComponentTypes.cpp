/*
 * Binds the start scene's controller and its public pointers to the names the layout registry
 * knows them by, in one chained registration.
 */
#include "startup/StartupComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "realname/IdPage.h"
#include "startup/StartPage.h"

namespace zeph {

void StartupComponentTypes::Register(engine::ComponentRegistry& registry) {
    // The strings stand apart from the C++ identifiers, so renaming a member leaves its registered
    // name unchanged.
    registry.Register<StartPage>("StartPage")
        .Field("ProgressSlider", &StartPage::ProgressSlider)
        .Field("TipsObj", &StartPage::TipsObj)
        .Field("Tips", &StartPage::Tips)
        .Field("SureTipBtn", &StartPage::SureTipBtn)
        .Field("idPanel", &StartPage::idPanel)
        .Field("BtnAge", &StartPage::BtnAge)
        .Field("BtnCloseAge", &StartPage::BtnCloseAge)
        .Field("AgeObj", &StartPage::AgeObj);
}

}  // namespace zeph
