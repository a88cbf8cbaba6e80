#pragma once

#include <string>

namespace engine {

// One callback of the host application, waiting for delivery to a named scene object.
struct HostMessage {
    std::string objectName;  // name of the scene object that receives it
    std::string method;      // callback name
    std::string payload;     // its one text argument
};

}  // namespace engine
