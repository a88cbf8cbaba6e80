#pragma once

#include "ui/UIArgs.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zeph {

// The sample each window is shown with in the gallery (zeph --gallery DIR), by window name. A
// window joins the gallery with one line next to its code:
//     [[maybe_unused]] const bool kInGallery =
//         UIGallery::Add(kName, Args{.type = ERewardType::Money, .count = 300}.Pack());
// The gallery runs on a throwaway preference store, so a sample may prepare the player record
// (for a window that reads it instead of its arguments).
class UIGallery {
public:
    // A window's sample: its arguments, and what to set up before it opens (may be empty).
    struct Sample {
        UIArgs args;                    // the arguments it is opened with
        std::function<void()> prepare;  // runs before it opens
    };

    // Registers (or replaces) the sample of a window; true, for use in a static.
    static bool Add(std::string_view window, UIArgs args, std::function<void()> prepare = {});
    // Every registered window and its sample, by name.
    static const std::map<std::string, Sample, std::less<>>& Samples();

private:
    // The registry, made on first use so registrations from static initialisers are safe.
    static std::map<std::string, Sample, std::less<>>& Registry();
};

}  // namespace zeph
