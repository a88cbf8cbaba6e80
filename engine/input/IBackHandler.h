#pragma once

namespace engine {

// Implemented by a component that answers the back action (Esc on desktop, the back key on a
// phone). The action is offered to the active handlers from the topmost (the last one drawn)
// down, until one takes it.
class IBackHandler {
public:
    virtual ~IBackHandler() = default;
    // The player asked to go back: true when this handler took the action (closed what it
    // shows), false to pass it to the handler drawn below.
    virtual bool OnBack() = 0;
};

}  // namespace engine
