#pragma once

#include <cstddef>
#include <string>

namespace services {

// A fresh text of `bytes` bytes (at most 64) from the system's cryptographic random source,
// written in lower-case hexadecimal: tokens, keys, salts and identifiers the services hand out.
std::string RandomHex(std::size_t bytes);

}  // namespace services
