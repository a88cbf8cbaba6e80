#pragma once

namespace engine {

// Keys that edit text in the selected input field.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

}  // namespace engine
