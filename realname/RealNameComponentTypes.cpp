/*
 * Ties the field names of the two real-name components to their C++ members, so that the registry
 * can reach them by name.
 */
#include "realname/RealNameComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "realname/IdAuthentic.h"
#include "realname/IdPage.h"

namespace zeph {

void RealNameComponentTypes::Register(engine::ComponentRegistry& registry) {
    // Only the public settings are listed; the current result and the signing secret are private
    // and stay out of the registry.
    registry.Register<IdAuthentic>("IdAuthentic")
        .Field("Url", &IdAuthentic::Url)
        .Field("CheckID", &IdAuthentic::CheckID)
        .Field("QueryName", &IdAuthentic::QueryName)
        .Field("Login", &IdAuthentic::Login)
        .Field("Timeout", &IdAuthentic::Timeout);
    // The submitter is not a registered field, as onOpen supplies it.
    registry.Register<IdPage>("IdPage")
        .Field("btnSure", &IdPage::btnSure)
        .Field("btnXieyi", &IdPage::btnXieyi)
        .Field("btnClose", &IdPage::btnClose)
        .Field("txtName", &IdPage::txtName)
        .Field("txtId", &IdPage::txtId)
        .Field("tipObj", &IdPage::tipObj);
}

}  // namespace zeph
