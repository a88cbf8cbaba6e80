#pragma once

#include <optional>
#include <string_view>

namespace zeph {

// How the autoplay player treats the game's offers.
enum class PlayerKind {
    AllOffers,  // plays without pause and takes every offer, every video included
    NoVideos,   // plays without pause, takes the offers without a video and refuses every video
    Casual,     // plays in spells with pauses between them and takes about half of the offers
};

// The command-line name of a kind: "all-offers", "no-videos" or "casual".
std::string_view PlayerKindName(PlayerKind kind);
// The kind of a command-line name; nullopt for any other text.
std::optional<PlayerKind> PlayerKindNamed(std::string_view name);

}  // namespace zeph
