#pragma once

#include "core/ISceneUser.h"
#include "engine/scene/Component.h"

#include <string>

namespace zeph {

// Gives the text label on its object the localised text of LanguageKey on its first frame.
class UILocalize : public engine::Component, public ISceneUser {
public:
    // The managers it uses: texts.
    std::span<const ManagerNeed> NeededManagers() const override;
    std::string LanguageKey;  // localisation key of the label's text

protected:
    void Start() override;
};

}  // namespace zeph
