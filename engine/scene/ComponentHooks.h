#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

// The per-frame hooks (Update, LateUpdate) a component type overrides, found at compile time
// when the component is made, so the frame passes call only the components that do something in
// them. A type whose override cannot be seen from a derived class (a private override, an
// overloaded name, a final class) counts as overriding both: it is called every frame as before.
class ComponentHooks {
public:
    // The type overrides Update.
    static constexpr std::uint8_t kUpdate = 1;
    // The type overrides LateUpdate.
    static constexpr std::uint8_t kLateUpdate = 2;
    // Both: what a component of unknown type is assumed to have.
    static constexpr std::uint8_t kAll = kUpdate | kLateUpdate;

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
    // Component); a hook not overridden is still Component's own, which shows in its type.
    template <class T>
    struct Probe : T {
        // True when a hook found in a derived class is not Component's own.
        template <class Hook>
        static constexpr bool kOwn = !std::is_same_v<Hook, void (Component::*)(float)>;

        static constexpr std::uint8_t Found() {
            const bool update = !requires {
                &Probe::Update;
            }
            || requires {
                requires kOwn<decltype(&Probe::Update)>;
            };
            const bool lateUpdate = !requires {
                &Probe::LateUpdate;
            }
            || requires {
                requires kOwn<decltype(&Probe::LateUpdate)>;
            };
            return (update ? kUpdate : 0) | (lateUpdate ? kLateUpdate : 0);
        }
    };
};

}  // namespace engine
