#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A text resource of a folder: its name without extension, and its content.
struct TextResource {
    std::string name;  // file name without extension, e.g. "Hero" for "Config/Hero.json"
    std::string text;  // the file's bytes
};

// Read-only access to the game's built-in files under the assets folder. Paths are relative to
// it with '/' separators; absolute paths and ".." segments are refused.
class Resources {
public:
    // Uses this folder as the assets root; an empty path returns to the default root.
    static void SetRoot(const std::filesystem::path& root);
    // The assets root: the one set, else $ZEPH_ASSETS, else "assets" beside the executable.
    static std::filesystem::path Root();

    // The text of a file such as "Config/Hero.json"; nullopt when missing or refused.
    static std::optional<std::string> LoadText(std::string_view path);
    // The bytes of a file; nullopt when missing or refused.
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // True when the file exists.
    static bool Exists(std::string_view path);
    // Every .json and .txt file directly in a folder, sorted by file name.
    static std::vector<TextResource> LoadTextFolder(std::string_view folder);
    // File names (with extension) directly in a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
