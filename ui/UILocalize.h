#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace zeph {

// Gives the text label on its object the localised text of LanguageKey on its first frame.
class UILocalize : public engine::Component {
public:
    std::string LanguageKey;  // localisation key of the label's text

protected:
    void Start() override;
};

}  // namespace zeph
