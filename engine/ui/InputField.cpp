/*
 * Keeps one line of text with a caret and mirrors it into the linked text and placeholder objects.
 * Typing, deleting and SetContent update _text and _caret first, then Changed refreshes the
 * display before listeners run. The caret counts code points, so edits inside the text turn it
 * into a byte position with ByteOffset. Clicks, Enter and Escape change the event system's
 * selection, while _focused changes only in OnSelect and OnDeselect.
 */
#include "engine/ui/InputField.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

// Typed text without control characters (the field holds one line).
std::string Printable(std::string_view utf8) {
    std::string clean = Utf8::Sanitize(utf8);
    // Bytes of multi-byte UTF-8 characters are 0x80 or above, so this bytewise filter can't split
    // one. Without the cast, a signed char would make those bytes negative and drop them as below
    // 0x20.
    std::erase_if(clean, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    return clean;
}

}  // namespace

void InputField::Awake() {
    Refresh();
}

int InputField::Length() const {
    return Utf8::Count(_text);
}

std::size_t InputField::ByteOffset(int characters) const {
    return Utf8::Offset(_text, characters);
}

void InputField::SetContent(std::string_view text, bool notify) {
    std::string clean = Printable(text);
    if (characterLimit > 0) {
        clean = std::string(Utf8::Head(clean, characterLimit));
    }
    const bool changed = clean != _text;
    _text = std::move(clean);
    _caret = Length();
    if (changed) {
        Changed(notify);
    } else {
        Refresh();
    }
}

void InputField::SetCaret(int characters) {
    _caret = std::clamp(characters, 0, Length());
    Refresh();
}

void InputField::OnPointerClick(PointerEvent& event) {
    if (IsInteractable() && event.system) {
        event.system->SetSelected(&Object());
    }
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!IsInteractable()) {
        return;
    }
    std::string typed = Printable(utf8);
    if (characterLimit > 0) {
        // Cuts to the room left: with a limit of 10 and 8 characters present, the first 2 typed go
        // in. The max covers content already over a limit that was set later.
        typed = std::string(Utf8::Head(typed, std::max(0, characterLimit - Length())));
    }
    // Committed text takes the composition's place, so it is cleared before either refresh below,
    // even when nothing is inserted.
    _composition.clear();
    if (typed.empty()) {
        Refresh();
        return;
    }
    _text.insert(ByteOffset(_caret), typed);
    _caret += Utf8::Count(typed);
    Changed(true);
}

void InputField::OnComposition(std::string_view utf8) {
    _composition = Printable(utf8);
    Refresh();
}

void InputField::OnEditKey(EditKey key) {
    if (!IsInteractable()) {
        return;
    }
    switch (key) {
        case EditKey::Backspace:
            if (_caret > 0) {
                // The two offsets give the character's width in bytes: for "aé" with the caret at
                // 2, from is 1 and 3 - 1 = 2 bytes go.
                const std::size_t from = ByteOffset(_caret - 1);
                _text.erase(from, ByteOffset(_caret) - from);
                --_caret;
                Changed(true);
            }
            break;
        case EditKey::Delete:
            if (_caret < Length()) {
                const std::size_t from = ByteOffset(_caret);
                _text.erase(from, ByteOffset(_caret + 1) - from);
                Changed(true);
            }
            break;
        case EditKey::Left:
            SetCaret(_caret - 1);
            break;
        case EditKey::Right:
            SetCaret(_caret + 1);
            break;
        case EditKey::Home:
            SetCaret(0);
            break;
        case EditKey::End:
            SetCaret(Length());
            break;
        case EditKey::Enter:
            // Submit listeners run before the selection is cleared.
            onSubmit.Invoke(_text);
            OwnerGame().Events().SetSelected(nullptr);
            break;
        case EditKey::Escape:
            OwnerGame().Events().SetSelected(nullptr);
            break;
    }
}

void InputField::OnSelect() {
    _focused = true;
    _caret = Length();
    Refresh();
}

void InputField::OnDeselect() {
    _focused = false;
    // An unfinished composition is dropped, so onEndEdit gets committed text only.
    _composition.clear();
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::Changed(bool notify) {
    Refresh();
    if (notify) {
        onValueChanged.Invoke(_text);
    }
}

void InputField::Refresh() {
    if (textComponent) {
        std::string shown = _text;
        if (_focused && !_composition.empty()) {
            // Only the displayed copy receives the composition; _text stays without it.
            shown.insert(ByteOffset(_caret), _composition);
        }
        textComponent->text = std::move(shown);
    }
    if (placeholder) {
        placeholder->Object().SetActive(_text.empty() && _composition.empty());
    }
}

}  // namespace engine
