/*
 * Keeps the samples in a single map that Add fills and Samples exposes read-only; its transparent
 * comparator allows lookup by string_view without building a string.
 */
#include "ui/UIGallery.h"

#include <utility>

namespace zeph {

bool UIGallery::Add(std::string_view window, UIArgs args, std::function<void()> prepare) {
    Registry().insert_or_assign(std::string(window), Sample{std::move(args), std::move(prepare)});
    return true;
}

const std::map<std::string, UIGallery::Sample, std::less<>>& UIGallery::Samples() {
    return Registry();
}

std::map<std::string, UIGallery::Sample, std::less<>>& UIGallery::Registry() {
    static std::map<std::string, Sample, std::less<>> samples;
    return samples;
}

}  // namespace zeph
