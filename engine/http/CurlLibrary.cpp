#include "engine/http/CurlLibrary.h"

#include "engine/log/Log.h"

#include <dlfcn.h>

namespace engine {

namespace {

// Resolves `name` in `handle` into `function`; false when the library lacks it.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// The process's libcurl, nullptr when it cannot be loaded (logged).
std::unique_ptr<CurlLibrary> LoadShared() {
    std::string error;
    auto library = CurlLibrary::Open(CurlLibrary::kFile, error);
    if (!library) {
        Log::Error("HTTP unavailable: " + error);
    }
    return library;
}

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Open(std::string_view file, std::string& error) {
    void* handle = dlopen(std::string(file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = "cannot load " + std::string(file) + (reason ? std::string(": ") + reason : "");
        return nullptr;
    }
    std::unique_ptr<CurlLibrary> library(new CurlLibrary(handle));
    const bool resolved = Resolve(handle, "curl_global_init", library->globalInit) &&
                          Resolve(handle, "curl_easy_init", library->easyInit) &&
                          Resolve(handle, "curl_easy_setopt", library->easySetopt) &&
                          Resolve(handle, "curl_easy_getinfo", library->easyGetinfo) &&
                          Resolve(handle, "curl_easy_strerror", library->easyStrerror) &&
                          Resolve(handle, "curl_easy_cleanup", library->easyCleanup) &&
                          Resolve(handle, "curl_multi_init", library->multiInit) &&
                          Resolve(handle, "curl_multi_add_handle", library->multiAddHandle) &&
                          Resolve(handle, "curl_multi_remove_handle", library->multiRemoveHandle) &&
                          Resolve(handle, "curl_multi_perform", library->multiPerform) &&
                          Resolve(handle, "curl_multi_info_read", library->multiInfoRead) &&
                          Resolve(handle, "curl_multi_poll", library->multiPoll) &&
                          Resolve(handle, "curl_multi_cleanup", library->multiCleanup) &&
                          Resolve(handle, "curl_slist_append", library->slistAppend) &&
                          Resolve(handle, "curl_slist_free_all", library->slistFreeAll);
    if (!resolved) {
        error = std::string(file) + " is not a libcurl of version 7.66 or later";
        return nullptr;
    }
    if (library->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "libcurl did not start";
        return nullptr;
    }
    library->_started = true;
    return library;
}

const CurlLibrary* CurlLibrary::Shared() {
    // Never destroyed: a client living in a static (Http::Shared) releases its handles through
    // it at exit, whichever of the two was made first.
    static const CurlLibrary* const library = LoadShared().release();
    return library;
}

CurlLibrary::~CurlLibrary() {
    // A started libcurl stays loaded: threads of its own (name lookups) may still run in it.
    if (!_started) {
        dlclose(_handle);
    }
}

}  // namespace engine
