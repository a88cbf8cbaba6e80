#pragma once

#include "engine/json/JsonFwd.h"

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

// A value of T held on the heap and copied deeply, so that a record can hold a member whose type
// its header only declares: a change to that type's header then rebuilds only what uses the
// member. A box always holds a value (T{} when default-made), except after it was moved from,
// when it may only be assigned or destroyed. Its JSON is exactly that of the value: reading and
// writing go to the value (ReadJsonValue's checks included), and JsonWriter writes the value.
template <class T>
class Boxed {
public:
    // A box holding T{}.
    Boxed() : _value(std::make_unique<T>()) {}
    // A box holding a copy of `value`.
    explicit Boxed(const T& value) : _value(std::make_unique<T>(value)) {}
    // A box holding a copy of the other box's value.
    Boxed(const Boxed& other) : _value(std::make_unique<T>(*other)) {}
    // Takes the other box's value; the other box is left empty.
    Boxed(Boxed&& other) noexcept = default;
    // Copies the other box's value into this one.
    Boxed& operator=(const Boxed& other) {
        if (this != &other) {
            if (_value) {
                *_value = *other;
            } else {
                _value = std::make_unique<T>(*other);
            }
        }
        return *this;
    }
    // Takes the other box's value; the other box is left empty.
    Boxed& operator=(Boxed&& other) noexcept = default;
    ~Boxed() = default;

    // The value.
    T& operator*() { return *_value; }
    // The value, read only.
    const T& operator*() const { return *_value; }
    // The value's members.
    T* operator->() { return _value.get(); }
    // The value's members, read only.
    const T* operator->() const { return _value.get(); }

    // The value's JSON (templates, so a header that only holds the box needs no definition of T).
    template <std::same_as<Json> J>
    friend void to_json(J& out, const Boxed& box) {
        out = J(*box);
    }
    // Reads the value from JSON, with the checks of ReadJsonValue.
    template <std::same_as<Json> J>
    friend void from_json(const J& in, Boxed& box) {
        ReadJsonValue(in, *box);
    }

private:
    std::unique_ptr<T> _value;
};

}  // namespace engine
