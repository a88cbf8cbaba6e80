#pragma once

#include "engine/input/EditKey.h"

#include <string_view>

namespace engine {

// Implemented by a component that takes typed text while its object is the selected one.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    // Committed UTF-8 text (one key, or a finished input-method composition such as Chinese).
    virtual void OnTextInput(std::string_view utf8) = 0;
    // The input method's unfinished composition ("" when it ends).
    virtual void OnComposition(std::string_view utf8) = 0;
    // An editing key.
    virtual void OnEditKey(EditKey key) = 0;
    // The object became the selected one.
    virtual void OnSelect() {}
    // The object stopped being the selected one.
    virtual void OnDeselect() {}
};

}  // namespace engine
