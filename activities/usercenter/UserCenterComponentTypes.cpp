/*
 * Registers the user centre window with the layout registry, tying each field name to a member
 * pointer of UserCenterView. The compiler checks the member but not the text, so renaming a member
 * or adding a widget means updating the matching name here.
 */
#include "activities/usercenter/UserCenterComponentTypes.h"

#include "activities/usercenter/UserCenterView.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace zeph {

void UserCenterComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<UserCenterView>("UserCenterView")
        .Field("CloseBtn", &UserCenterView::CloseBtn)
        .Field("Name", &UserCenterView::Name)
        .Field("Id", &UserCenterView::Id)
        .Field("MusicToggle", &UserCenterView::MusicToggle)
        .Field("MusicOn", &UserCenterView::MusicOn)
        .Field("MusicOff", &UserCenterView::MusicOff)
        .Field("EffectToggle", &UserCenterView::EffectToggle)
        .Field("EffectOn", &UserCenterView::EffectOn)
        .Field("EffectOff", &UserCenterView::EffectOff);
}

}  // namespace zeph
