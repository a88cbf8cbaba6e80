#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zeph {

// The positional argument array a window is opened with. Elements are untyped (std::any): each
// opener and window agree on the order and types, e.g. {ERewardType::Money, 300, true} or
// {amount, EGetMoneyType::Sell, std::function<void()>(...)}. An empty std::any stands for "none",
// and optional elements may be missing from the end. Windows read required elements with
// Get and optional ones with Optional; a reader never throws, it logs an error
// naming the window and the position and gives the fallback. Text elements may be given as
// std::string or as a string literal.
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
    // A required element as a T; a missing, empty or differently typed element is logged as an
    // error and gives `fallback`.
    template <class T>
    T Get(std::size_t index, T fallback = T{}) const {
        std::optional<T> value = Read<T>(index);
        if (!value) {
            ReportBad(index, Has(index) ? "is of another type" : "is missing");
            return fallback;
        }
        return std::move(*value);
    }
    // An optional element as a T, or `fallback` when it is missing or empty; an element of
    // another type is logged as an error and gives the fallback too.
    template <class T>
    T Optional(std::size_t index, T fallback = T{}) const {
        return Has(index) ? Get<T>(index, std::move(fallback)) : std::move(fallback);
    }
    // Appends an element.
    void Add(std::any value) { _values.push_back(std::move(value)); }
    // An action as an element: none for an empty action (what Optional reads back as empty).
    static std::any Action(const std::function<void()>& action) {
        return action ? std::any(action) : std::any{};
    }

    // Names the window these arguments open, for the errors of the readers.
    void SetWindow(std::string_view window) { _window = window; }
    // The window these arguments open (empty until the window manager names it).
    const std::string& Window() const { return _window; }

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
    // Logs that the element at `index` cannot be read as asked.
    void ReportBad(std::size_t index, std::string_view problem) const;

    std::vector<std::any> _values;
    std::string _window;
};

}  // namespace zeph
