/*
 * Parses a layout and its includes on a worker thread into a map, from which the main thread takes
 * documents through a static call. The worker fills the map under the lock and sets the done flag
 * at the end. Take waits for that flag, so even a document parsed early is handed out only once
 * the whole walk is over.
 */
#include "engine/layout/LayoutPrefetch.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/resources/Resources.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

LayoutPrefetch*& Current() {
    static LayoutPrefetch* current = nullptr;
    return current;
}

// Adds the layouts the objects of `nodes` include, at any depth, to `names`.
void CollectIncludes(const Json& nodes, std::vector<std::string>& names) {
    if (!nodes.is_array()) {
        return;
    }
    for (const Json& node : nodes) {
        if (!node.is_object()) {
            continue;
        }
        // A node with a string include is not searched for children; the included file's own
        // includes are collected when ParseAll reaches it.
        if (auto include = node.find("include"); include != node.end() && include->is_string()) {
            names.push_back(include->get<std::string>());
        } else if (auto children = node.find("children"); children != node.end()) {
            CollectIncludes(*children, names);
        }
    }
}

}  // namespace

// The thread is the last member declared, so the lock, map and flag exist before ParseAll can
// touch them.
LayoutPrefetch::LayoutPrefetch(std::string name)
    : _previous(Current()), _worker(&LayoutPrefetch::ParseAll, this, std::move(name)) {
    Current() = this;
}

LayoutPrefetch::~LayoutPrefetch() {
    // Must come first: the worker uses the members until it ends.
    _worker.join();
    if (Current() == this) {
        Current() = _previous;
    }
}

void LayoutPrefetch::ParseAll(std::string name) {
    std::vector<std::string> names{std::move(name)};
    for (std::size_t next = 0; next < names.size(); ++next) {
        const std::string file = names[next];  // a copy: the list grows below
        {
            // A file queued twice, or one that includes itself, stops here once parsed, so
            // circular includes end.
            const std::lock_guard hold(_lock);
            if (_parsed.contains(file)) {
                continue;
            }
        }
        const std::optional<std::string> text = Resources::LoadText(LayoutLoader::FilePath(file));
        Json layout = text ? Json::parse(*text, nullptr, false) : Json();
        if (layout.is_discarded() || !layout.is_object()) {
            continue;
        }
        if (auto objects = layout.find("objects"); objects != layout.end()) {
            CollectIncludes(*objects, names);
        }
        const std::lock_guard hold(_lock);
        _parsed.emplace(file, std::move(layout));
    }
    {
        const std::lock_guard hold(_lock);
        _done = true;
    }
    _finished.notify_all();
}

std::optional<Json> LayoutPrefetch::Take(std::string_view name) {
    LayoutPrefetch* current = Current();
    if (!current) {
        return std::nullopt;
    }
    std::unique_lock wait(current->_lock);
    current->_finished.wait(wait, [current] { return current->_done; });
    const auto found = current->_parsed.find(name);
    if (found == current->_parsed.end()) {
        return std::nullopt;
    }
    Json layout = std::move(found->second);
    current->_parsed.erase(found);
    return layout;
}

}  // namespace engine
