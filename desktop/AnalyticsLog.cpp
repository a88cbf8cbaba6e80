#include "desktop/AnalyticsLog.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

#include <fstream>
#include <type_traits>
#include <utility>
#include <variant>

namespace zeph {

namespace {

// A host value as JSON.
engine::Json ToJson(const engine::HostValue& value) {
    return std::visit(
        [](const auto& v) -> engine::Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                return nullptr;
            } else {
                return v;
            }
        },
        value);
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file) : _file(std::move(file)) {}

void AnalyticsLog::Write(std::string_view event, const engine::HostArgs& args) {
    if (_file.empty()) {
        return;
    }
    engine::Json line = {{"time", engine::Clock::FormatDateTime(engine::Clock::Now())},
                         {"event", event},
                         {"args", engine::Json::array()}};
    for (const engine::HostValue& arg : args) {
        line["args"].push_back(ToJson(arg));
    }
    std::ofstream out(_file, std::ios::app);
    out << line.dump(-1, ' ', false, engine::Json::error_handler_t::replace) << '\n';
    if (!out && !_failed) {
        _failed = true;
        engine::Log::Warning("Desktop host: cannot write the analytics log " + _file.string());
    }
}

}  // namespace zeph
