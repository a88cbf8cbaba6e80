#pragma once

#include "engine/json/Json.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

// Reads and parses a layout file and the files it includes on a worker thread, ahead of the
// LayoutLoader that builds them: the game names its first scene at launch, and the loader then
// builds from the parsed documents instead of parsing while the player waits. Each document is
// taken once, by the first build that reads its file; a file the worker could not read or parse
// is left to the loader, which reads it as usual and reports what is wrong. One prefetch is
// current at a time (the latest made); main thread only, but for the worker.
class LayoutPrefetch {
public:
    // Starts parsing layouts/<name>.json and its includes; the new prefetch becomes current.
    explicit LayoutPrefetch(std::string name);
    // Waits for the worker and frees what was not taken; no prefetch is current any more.
    ~LayoutPrefetch();
    LayoutPrefetch(const LayoutPrefetch&) = delete;
    LayoutPrefetch& operator=(const LayoutPrefetch&) = delete;

    // The parsed document of layouts/<name>.json from the current prefetch, waiting for its
    // worker when still parsing; nullopt when no prefetch is current, it does not hold that file,
    // or the document was taken already.
    static std::optional<Json> Take(std::string_view name);

private:
    // Parses the named file, then each file it includes not yet parsed (runs on the worker).
    void ParseAll(std::string name);

    std::mutex _lock;                                  // guards the two fields below
    std::map<std::string, Json, std::less<>> _parsed;  // parsed documents by layout name
    bool _done = false;                                // the worker has finished
    std::condition_variable _finished;                 // signalled when _done is set
    LayoutPrefetch* _previous = nullptr;               // the prefetch current before this one
    std::thread _worker;                               // runs ParseAll
};

}  // namespace engine
