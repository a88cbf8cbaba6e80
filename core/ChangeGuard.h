#pragma once

#include <optional>
#include <utility>

namespace zeph {

// Remembers the last value something was drawn from, so per-frame code redoes its work (a text
// formatted, a layout changed) only when that value changes.
template <class T>
class ChangeGuard {
public:
    // True (and `value` remembered) when `value` differs from the last one, or on the first call.
    bool Changed(const T& value) {
        if (_last && *_last == value) {
            return false;
        }
        _last = value;
        return true;
    }

private:
    std::optional<T> _last;  // the value seen last
};

}  // namespace zeph
