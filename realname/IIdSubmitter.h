#pragma once

#include <string>

namespace zeph {

// What the ID panel hands a checked name and number to: the start-up sequence.
class IIdSubmitter {
public:
    virtual ~IIdSubmitter() = default;

    // Submits a legal name and ID-card number.
    virtual void sendCheckID(const std::string& checkName, const std::string& checkId) = 0;
};

}  // namespace zeph
