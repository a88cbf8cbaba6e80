#pragma once

namespace zeph {

// A game-server message under way.
class IRequest {
public:
    virtual ~IRequest() = default;

    // Drops the message: neither of its handlers will be called.
    virtual void Cancel() = 0;
};

}  // namespace zeph
