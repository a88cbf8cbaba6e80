/*
 * Picks a font by walking an ordered list of known install paths and taking the first that is a
 * regular file; the file's contents are not checked here.
 */
#include "engine/render/FontLocator.h"

#include <system_error>

namespace engine {

namespace {

// Index of the "Noto Sans CJK SC" face in the Noto Sans CJK collection.
constexpr int kNotoSimplifiedChineseFace = 2;

}  // namespace

// Order decides the result, since Find stops at the first hit. The .ttc collections need the face
// index, while the single-face files use 0.
std::vector<FontFile> FontLocator::DefaultCandidates() {
    return {
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", kNotoSimplifiedChineseFace},
        {"/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc", kNotoSimplifiedChineseFace},
        {"/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc", kNotoSimplifiedChineseFace},
        {"/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf", 0},
        {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", 0},
    };
}

std::optional<FontFile> FontLocator::Find(const std::vector<FontFile>& candidates) {
    for (const FontFile& candidate : candidates) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing,
        // and the search goes on.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate.path, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<FontFile> FontLocator::FindDefault() {
    return Find(DefaultCandidates());
}

std::string FontLocator::MissingFontMessage(const std::vector<FontFile>& candidates) {
    std::string message = "No font found (install the Debian package fonts-noto-cjk). Looked for:";
    for (const FontFile& candidate : candidates) {
        message += " " + candidate.path.string();
    }
    return message;
}

}  // namespace engine
