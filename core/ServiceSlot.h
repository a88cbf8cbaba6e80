#pragma once

namespace zeph {

// One process-wide slot holding the provider of a service interface I that a lower floor
// declares and a higher floor implements (the host bridge providing ads to the window manager,
// for instance). The provider fills the slot when it starts and empties it when it goes; a
// provider that is not the one in the slot cannot empty it.
template <class I>
class ServiceSlot {
public:
    // The current provider, or nullptr when none is installed.
    static I* Get() { return s_provider; }
    // Installs a provider, replacing any earlier one.
    static void Set(I* provider) { s_provider = provider; }
    // Empties the slot when it still holds this provider.
    static void Clear(const I* provider) {
        if (s_provider == provider) {
            s_provider = nullptr;
        }
    }

private:
    static inline I* s_provider = nullptr;  // the installed provider
};

}  // namespace zeph
