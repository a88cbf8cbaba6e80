/*
 * Translates player kinds to command-line names and back by searching one shared table, so the two
 * directions agree.
 */
#include "PlayerKind.h"

#include <array>
#include <utility>

namespace zeph {

namespace {

constexpr std::array<std::pair<PlayerKind, std::string_view>, 3> kNames = {{
    {PlayerKind::AllOffers, "all-offers"},
    {PlayerKind::NoVideos, "no-videos"},
    {PlayerKind::Casual, "casual"},
}};

}  // namespace

std::string_view PlayerKindName(PlayerKind kind) {
    for (const auto& [named, name] : kNames) {
        if (named == kind) {
            return name;
        }
    }
    // Reached only by a value outside the table, which gets the first row's name, "all-offers".
    return kNames.front().second;
}

std::optional<PlayerKind> PlayerKindNamed(std::string_view name) {
    for (const auto& [kind, named] : kNames) {
        if (named == name) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace zeph
