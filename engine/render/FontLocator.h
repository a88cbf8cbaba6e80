#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One font file the game may use, with the face to take from a font collection.
struct FontFile {
    std::filesystem::path path;  // the .ttc, .otf or .ttf file
    int faceIndex = 0;           // face inside a collection (0 for single-face files)
};

// Finds the game's font: Noto Sans CJK (Simplified Chinese face) from the system's fonts, with
// fallbacks for other install locations and other CJK fonts.
class FontLocator {
public:
    // The places looked at, in order of preference.
    static std::vector<FontFile> DefaultCandidates();
    // The first candidate whose file exists; nullopt when none does.
    static std::optional<FontFile> Find(const std::vector<FontFile>& candidates);
    // The first default candidate that exists; nullopt when none does.
    static std::optional<FontFile> FindDefault();
    // The error text for a missing font: every path tried and the package to install.
    static std::string MissingFontMessage(const std::vector<FontFile>& candidates);
};

}  // namespace engine
