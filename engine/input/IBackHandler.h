#pragma once

namespace engine {

// Implemented by a component that answers the back action (Esc on desktop, the back key on a
// phone). The topmost active handler of the scene (the last one drawn) gets it.
class IBackHandler {
public:
    virtual ~IBackHandler() = default;
    // The player asked to go back.
    virtual void OnBack() = 0;
};

}  // namespace engine
