/*
 * Wraps the host's Invoke so that both forms of Call see a failure as an empty optional with a log
 * line instead of an exception.
 */
#include "engine/host/HostActivity.h"

#include "engine/log/Log.h"

#include <exception>

namespace engine {

namespace {

// The kind of a host value, for log messages.
const char* KindOf(const HostValue& value) {
    // Looked up by the variant's index, so the order must match the alternatives of HostValue: a
    // float has index 3 and gives "float".
    static constexpr const char* kKinds[] = {"nothing", "bool", "int", "float", "string"};
    return kKinds[value.index()];
}

}  // namespace

bool HostActivity::Call(std::string_view method, const HostArgs& args) {
    // A method that answers nothing returns monostate, which still fills the optional and so
    // counts as success.
    return Run(method, args).has_value();
}

std::optional<HostValue> HostActivity::Run(std::string_view method, const HostArgs& args) {
    try {
        std::optional<HostValue> answer = Invoke(method, args);
        if (!answer) {
            Log::Error("Host call " + std::string(method) + " with " + std::to_string(args.size()) +
                       " argument(s): the host has no such method");
        }
        return answer;
    } catch (const std::exception& e) {
        Log::Error("Host call " + std::string(method) + " failed: " + e.what());
        return std::nullopt;
    }
}

void HostActivity::LogWrongAnswer(std::string_view method, const HostValue& answer) {
    Log::Error("Host call " + std::string(method) + " answered a value of kind " + KindOf(answer) +
               ", not the kind expected; ignored");
}

}  // namespace engine
