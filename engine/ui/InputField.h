#pragma once

#include "engine/input/IPointerClickHandler.h"
#include "engine/input/ITextInputHandler.h"
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Text;

// A one-line text entry: a click selects it, then typed text (SDL text input, Chinese input
// methods included) goes in at the caret. Shows its content in `textComponent` and, while empty,
// `placeholder`. The caret counts characters (code points), never splitting one.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    Text* textComponent = nullptr;  // shows the content (and the composition being typed)
    Text* placeholder = nullptr;    // shown while the content is empty (may be none)
    int characterLimit = 0;         // most characters accepted, 0 for no limit
    Event<const std::string&> onValueChanged;  // run with the content after each change
    Event<const std::string&> onEndEdit;       // run with the content when editing ends
    Event<const std::string&> onSubmit;        // run with the content when Enter is pressed

    // The content (UTF-8).
    const std::string& Content() const { return _text; }
    // Replaces the content (invalid UTF-8 replaced, cut to the limit); caret at the end;
    // onValueChanged runs when it changed and `notify` is true.
    void SetContent(std::string_view text, bool notify = true);
    // Caret position in characters from the start.
    int Caret() const { return _caret; }
    // Moves the caret (clamped).
    void SetCaret(int characters);
    // Number of characters (code points) of the content.
    int Length() const;
    // The input method's unfinished composition.
    const std::string& Composition() const { return _composition; }
    // True while the field is the selected object.
    bool Focused() const { return _focused; }

    // Selects the field.
    void OnPointerClick(PointerEvent& event) override;
    // Inserts text at the caret.
    void OnTextInput(std::string_view utf8) override;
    // Shows the composition at the caret.
    void OnComposition(std::string_view utf8) override;
    // Edits with a key.
    void OnEditKey(EditKey key) override;
    // Starts editing.
    void OnSelect() override;
    // Ends editing (onEndEdit).
    void OnDeselect() override;

protected:
    void Awake() override;

private:
    // Byte position of a character position in the content.
    std::size_t ByteOffset(int characters) const;
    // Shows the change and runs onValueChanged when `notify`.
    void Changed(bool notify);
    // Shows the content (with the composition) and the placeholder.
    void Refresh();
    std::string _text;         // the content, valid UTF-8
    std::string _composition;  // the input method's unfinished text
    int _caret = 0;            // caret in characters
    bool _focused = false;     // selected for typing
};

}  // namespace engine
