/*
 * Hands an address to the installed opener or, when none is set, to SDL, and reports success as a
 * bool.
 */
#include "engine/host/Browser.h"

#include "engine/log/Log.h"

#include <SDL2/SDL.h>

#include <utility>

namespace engine {

namespace {

Browser::Opener& CurrentOpener() {
    static Browser::Opener opener;
    return opener;
}

}  // namespace

bool Browser::Open(std::string_view url) {
    // SDL_OpenURL needs a null-terminated string, which a string_view does not guarantee.
    const std::string address(url);
    if (const Opener& opener = CurrentOpener()) {
        return opener(address);
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error(std::string("the browser could not be opened: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Browser::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

}  // namespace engine
