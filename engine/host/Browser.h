#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Opens addresses in the system's web browser. Tests replace the opener to see what would be
// opened without starting a browser.
class Browser {
public:
    // What opens an address; true when it was handed to the browser.
    using Opener = std::function<bool(const std::string&)>;

    // Opens `url` in the system's browser; false (logged) when it could not be handed over.
    static bool Open(std::string_view url);
    // Replaces the opener (empty: the system's browser again).
    static void SetOpener(Opener opener);
};

}  // namespace engine
