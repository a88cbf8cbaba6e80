#include "ui/UIArgs.h"

#include "engine/log/Log.h"

namespace zeph {

void UIArgs::ReportBad(std::size_t index, std::string_view problem) const {
    const std::string window = _window.empty() ? std::string("(unnamed)") : _window;
    engine::Log::Error("window " + window + ": argument " + std::to_string(index) + " " +
                       std::string(problem));
}

}  // namespace zeph
