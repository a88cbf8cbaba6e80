#pragma once

#include <any>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zeph {

// The positional argument array a window is opened with. Elements are untyped (std::any): each
// opener and window agree on the order and types, e.g. {ERewardType::Money, 300, true} or
// {amount, EGetMoneyType::Sell, std::function<void()>(...)}. An empty std::any stands for "none",
// and optional elements may be missing from the end. Windows read elements with Get, which gives
// a fallback for a missing, empty or differently typed element instead of throwing. Text elements
// may be given as std::string or as a string literal.
class UIArgs {
public:
    // No arguments.
    UIArgs() = default;
    // The given elements in order.
    UIArgs(std::initializer_list<std::any> values) : _values(values) {}

    // Number of elements (empty ones included).
    std::size_t Size() const { return _values.size(); }
    // True when there is no element.
    bool Empty() const { return _values.empty(); }
    // True when the element exists and is not empty.
    bool Has(std::size_t index) const {
        return index < _values.size() && _values[index].has_value();
    }
    // True when the element exists and holds a T (a string literal counts as std::string).
    template <class T>
    bool Holds(std::size_t index) const {
        return Read<T>(index).has_value();
    }
    // The element as a T, or `fallback` when it is missing, empty or of another type.
    template <class T>
    T Get(std::size_t index, T fallback = T{}) const {
        std::optional<T> value = Read<T>(index);
        return value ? std::move(*value) : std::move(fallback);
    }
    // Appends an element.
    void Add(std::any value) { _values.push_back(std::move(value)); }

private:
    // The element as a T when it holds one.
    template <class T>
    std::optional<T> Read(std::size_t index) const {
        if (index >= _values.size()) {
            return std::nullopt;
        }
        if (const T* value = std::any_cast<T>(&_values[index])) {
            return *value;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            const auto* literal = std::any_cast<const char*>(&_values[index]);
            if (literal && *literal) {
                return std::string(*literal);
            }
        }
        return std::nullopt;
    }

    std::vector<std::any> _values;
};

}  // namespace zeph
