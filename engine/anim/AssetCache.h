#pragma once

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Data files under the assets folder, parsed once and shared. Keyed by full path, so a changed
// assets root never serves another folder's file.
template <class T>
class AssetCache {
public:
    // The parsed file; nullptr (and a logged error naming `kind`) when the file is missing or
    // `parse(text, reason)` gives nullopt.
    template <class Parse>
    std::shared_ptr<const T> Load(std::string_view file, std::string_view kind, Parse parse) {
        const std::string key = (Resources::Root() / file).string();
        if (auto it = _loaded.find(key); it != _loaded.end()) {
            return it->second;
        }
        auto text = Resources::LoadText(file);
        if (!text) {
            Log::Error(std::string(kind) + " not found: " + std::string(file));
            return nullptr;
        }
        std::string reason;
        std::optional<T> parsed = parse(*text, reason);
        if (!parsed) {
            Log::Error("Bad " + std::string(kind) + " " + std::string(file) + ": " + reason);
            return nullptr;
        }
        auto shared = std::make_shared<const T>(std::move(*parsed));
        _loaded.emplace(key, shared);
        return shared;
    }

private:
    std::map<std::string, std::shared_ptr<const T>> _loaded;
};

}  // namespace engine
