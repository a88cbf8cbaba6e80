#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

// The frame hooks (Start, Update, LateUpdate) a component type overrides, found at compile time
// when the component is made, so the frame passes call only the components that do something in
// them. A type whose override cannot be seen from a derived class (a private override, an
// overloaded name, a final class) counts as overriding it: it is called as if it did.
class ComponentHooks {
public:
    // The type overrides Update.
    static constexpr std::uint8_t kUpdate = 1;
    // The type overrides LateUpdate.
    static constexpr std::uint8_t kLateUpdate = 2;
    // The type overrides Start.
    static constexpr std::uint8_t kStart = 4;
    // Every one: what a component of unknown type is assumed to have.
    static constexpr std::uint8_t kAll = kUpdate | kLateUpdate | kStart;

    // The hooks component type T overrides.
    template <class T>
    static constexpr std::uint8_t Of() {
        if constexpr (std::is_final_v<T>) {
            return kAll;
        } else {
            return Probe<T>::Found();
        }
    }

private:
    // Derives from T to name T's hooks with the access a subclass has (they are protected in
    // Component); a hook not overridden is still Component's own, which shows in its type. A hook
    // that cannot be named from here counts as overridden.
    template <class T>
    struct Probe : T {
        using Tick = void (Component::*)(float);  // Component's Update and LateUpdate
        using Once = void (Component::*)();       // Component's Start

        // clang-format off
        static constexpr bool kUpdate =
            !requires { &Probe::Update; } ||
            requires { requires !std::is_same_v<decltype(&Probe::Update), Tick>; };
        static constexpr bool kLateUpdate =
            !requires { &Probe::LateUpdate; } ||
            requires { requires !std::is_same_v<decltype(&Probe::LateUpdate), Tick>; };
        static constexpr bool kStart =
            !requires { &Probe::Start; } ||
            requires { requires !std::is_same_v<decltype(&Probe::Start), Once>; };
        // clang-format on

        static constexpr std::uint8_t Found() {
            return (kUpdate ? ComponentHooks::kUpdate : 0) |
                   (kLateUpdate ? ComponentHooks::kLateUpdate : 0) |
                   (kStart ? ComponentHooks::kStart : 0);
        }
    };
};

}  // namespace engine
