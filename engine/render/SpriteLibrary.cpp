/*
 * Reads JSON atlas descriptions into one table of sprites keyed by name and answers lookups from
 * it. LoadFolder passes each description it can read to AddAtlas, which appends the atlas and
 * stamps its index on the sprites. Atlases must therefore keep their positions once added.
 * Malformed files and entries are logged and passed over, so the others still load.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

std::unique_ptr<SpriteLibrary>& CurrentSlot() {
    static std::unique_ptr<SpriteLibrary> library;
    return library;
}

// Reads an integer member; false when missing or not an integer.
bool ReadInt(const Json& object, const char* key, int& out) {
    auto it = object.find(key);
    // A number with a fraction or a quoted number is refused, not converted, and `out` then keeps
    // its value.
    if (it == object.end() || !it->is_number_integer()) {
        return false;
    }
    out = it->get<int>();
    return true;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Current() {
    auto& slot = CurrentSlot();
    if (!slot) {
        slot = std::make_unique<SpriteLibrary>();
        slot->LoadFolder("sprites");
    }
    return *slot;
}

void SpriteLibrary::SetCurrent(std::unique_ptr<SpriteLibrary> library) {
    // Destroys the library installed before, and with it every Sprite that pointers from Find
    // refer to. After installing nullptr, the next Current loads the folder afresh.
    CurrentSlot() = std::move(library);
}

int SpriteLibrary::LoadFolder(std::string_view folder) {
    const int before = Count();
    for (const std::string& file : Resources::List(folder)) {
        // The length test drops a file called just ".json", which would give an atlas without a
        // name; "ui.json" becomes "ui".
        if (file.size() <= 5 || !file.ends_with(".json")) {
            continue;
        }
        const std::string path = std::string(folder) + "/" + file;
        auto text = Resources::LoadText(path);
        if (!text) {
            Log::Error("Cannot read sprite atlas " + path);
            continue;
        }
        AddAtlas(file.substr(0, file.size() - 5), *text, folder);
    }
    // Counting the table leaves skipped entries out: a file of 5 sprites, 2 of them already known,
    // adds 3.
    return Count() - before;
}

bool SpriteLibrary::AddAtlas(std::string_view atlasName, std::string_view jsonText,
                             std::string_view folder) {
    const std::string where = "sprite atlas " + std::string(atlasName);
    Json root;
    try {
        root = Json::parse(jsonText);
    } catch (const JsonError& e) {
        Log::Error("Bad " + where + ": " + e.what());
        return false;
    }
    // The order matters: `contains` has to come before `[]`, which would insert a missing member
    // into this non-const object.
    if (!root.is_object() || !root.contains("image") || !root["image"].is_string() ||
        !root.contains("sprites") || !root["sprites"].is_array()) {
        Log::Error("Bad " + where + ": needs a text \"image\" and an array \"sprites\"");
        return false;
    }
    // Taken before the push, the size is the new atlas's position: with two atlases loaded, the
    // third gets index 2.
    const int atlasIndex = static_cast<int>(_atlases.size());
    _atlases.push_back(
        {std::string(atlasName), std::string(folder) + "/" + root["image"].get<std::string>()});
    for (const Json& entry : root["sprites"]) {
        Sprite sprite;
        sprite.atlas = atlasIndex;
        // Each test guards the ones after it, since `[]` on a const object requires the key to
        // exist.
        const bool complete = entry.is_object() && entry.contains("name") &&
                              entry["name"].is_string() && ReadInt(entry, "x", sprite.x) &&
                              ReadInt(entry, "y", sprite.y) && ReadInt(entry, "w", sprite.w) &&
                              ReadInt(entry, "h", sprite.h);
        if (!complete || sprite.x < 0 || sprite.y < 0 || sprite.w <= 0 || sprite.h <= 0) {
            Log::Error("Bad sprite entry in " + where + ": " + entry.dump());
            continue;
        }
        sprite.name = entry["name"].get<std::string>();
        // The first definition wins, so load order decides between atlases that share a name.
        if (_sprites.contains(sprite.name)) {
            Log::Error("Sprite " + sprite.name + " of " + where + " is already defined; skipped");
            continue;
        }
        _sprites.emplace(sprite.name, sprite);
    }
    return true;
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    // Map nodes do not move, so the returned pointer survives later AddAtlas calls.
    auto it = _sprites.find(std::string(name));
    if (it != _sprites.end()) {
        return &it->second;
    }
    if (_reportedMissing.find(name) == _reportedMissing.end()) {
        _reportedMissing.emplace(name);
        Log::Error("Sprite not found: " + std::string(name));
    }
    return nullptr;
}

bool SpriteLibrary::Contains(std::string_view name) const {
    return _sprites.contains(std::string(name));
}

}  // namespace engine
