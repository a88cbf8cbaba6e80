#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The libcurl functions the HTTP client calls, from libcurl loaded when first wanted rather than
// with the program: libcurl and the libraries it loads in turn (TLS, name lookup, compression)
// would cost every launch a few milliseconds before main. The game's first HTTP poll loads it,
// while the window is still opening. (Loading it on a thread of its own from the launch was
// slower: the loader's lock and the processor are then taken from the window's thread.)
class CurlLibrary {
public:
    // The soname of the libcurl the headers describe.
    static constexpr std::string_view kFile = "libcurl.so.4";

    // Loads the library `file` and its functions and initialises it; nullptr and the reason when
    // it cannot be found, lacks one of the functions or does not start.
    static std::unique_ptr<CurlLibrary> Open(std::string_view file, std::string& error);
    // The process's libcurl (kFile), loaded by the first call; nullptr (logged once) when it
    // cannot be loaded.
    static const CurlLibrary* Shared();

    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    decltype(&curl_global_init) globalInit = nullptr;                 // curl_global_init
    decltype(&curl_easy_init) easyInit = nullptr;                     // curl_easy_init
    decltype(&curl_easy_setopt) easySetopt = nullptr;                 // curl_easy_setopt
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;               // curl_easy_getinfo
    decltype(&curl_easy_strerror) easyStrerror = nullptr;             // curl_easy_strerror
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;               // curl_easy_cleanup
    decltype(&curl_multi_init) multiInit = nullptr;                   // curl_multi_init
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;        // curl_multi_add_handle
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;  // curl_multi_remove_handle
    decltype(&curl_multi_perform) multiPerform = nullptr;             // curl_multi_perform
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;          // curl_multi_info_read
    decltype(&curl_multi_poll) multiPoll = nullptr;                   // curl_multi_poll
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;             // curl_multi_cleanup
    decltype(&curl_slist_append) slistAppend = nullptr;               // curl_slist_append
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;            // curl_slist_free_all

private:
    explicit CurlLibrary(void* handle) : _handle(handle) {}

    void* _handle;          // the loaded library (dlopen)
    bool _started = false;  // curl_global_init has run
};

}  // namespace engine
