#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// One named sprite: a rectangle of an atlas image, in the image's pixels.
struct Sprite {
    std::string name;  // unique across every atlas
    int atlas = 0;     // index of its atlas in SpriteLibrary::Atlases()
    int x = 0;         // left edge in the atlas image
    int y = 0;         // top edge in the atlas image
    int w = 0;         // width in pixels (the sprite's native width)
    int h = 0;         // height in pixels (the sprite's native height)
};

// One atlas: a PNG image holding many sprites.
struct SpriteAtlas {
    std::string name;       // file name without extension, e.g. "ui" for "sprites/ui.json"
    std::string imagePath;  // resource path of the image, e.g. "sprites/ui.png"
};

// Every sprite of the game's atlases, by name. Knows names and sizes only (no pixels), so it works
// headless; the renderer loads the atlas images. An atlas is "<folder>/<atlas>.json" =
// {"image": "<atlas>.png", "sprites": [{"name": ..., "x": ..., "y": ..., "w": ..., "h": ...}]}.
class SpriteLibrary {
public:
    // The library the game uses; loads the resource folder "sprites" on first use.
    static SpriteLibrary& Current();
    // Installs the library the game uses from now on (tests).
    static void SetCurrent(std::unique_ptr<SpriteLibrary> library);

    // Adds every atlas description (.json) of a resource folder; returns the sprites added.
    int LoadFolder(std::string_view folder);
    // Adds one atlas from its description text; false (and a logged error) when malformed. A
    // sprite whose name is already known, or whose rectangle is invalid, is logged and skipped.
    bool AddAtlas(std::string_view atlasName, std::string_view jsonText, std::string_view folder);

    // The sprite of this name; nullptr for an empty name, and nullptr with an error logged once
    // per name when no atlas holds it.
    const Sprite* Find(std::string_view name) const;
    // True when a sprite of this name exists (never logs).
    bool Contains(std::string_view name) const;
    // Every atlas loaded, in load order.
    const std::vector<SpriteAtlas>& Atlases() const { return _atlases; }
    // Number of sprites known.
    int Count() const { return static_cast<int>(_sprites.size()); }

private:
    std::vector<SpriteAtlas> _atlases;                            // in load order
    std::unordered_map<std::string, Sprite> _sprites;             // by name
    mutable std::set<std::string, std::less<>> _reportedMissing;  // names already logged
};

}  // namespace engine
