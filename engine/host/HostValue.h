#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A plain value passed to or answered by the host application: nothing, a flag, a 32-bit
// integer, a 32-bit float or a text.
using HostValue = std::variant<std::monostate, bool, std::int32_t, float, std::string>;

// The arguments of one host method call, in order.
using HostArgs = std::vector<HostValue>;

}  // namespace engine
