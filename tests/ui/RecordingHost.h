#pragma once

#include "engine/host/HostActivity.h"
#include "engine/host/HostBridge.h"

#include <string>
#include <variant>
#include <vector>

namespace zeph::test {

// A host application that records every call ("uiEvent A Btn") and answers nothing. Installed
// as the game's host while alive.
class RecordingHost : public engine::HostActivity {
public:
    RecordingHost() { engine::HostBridge::Shared().SetActivity(this); }
    ~RecordingHost() override { engine::HostBridge::Shared().SetActivity(nullptr); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // The calls so far, oldest first: the method name and its text arguments.
    std::vector<std::string> calls;

    // Every call of one method.
    int Count(const std::string& method) const {
        int count = 0;
        for (const std::string& call : calls) {
            count += call == method || call.starts_with(method + " ") ? 1 : 0;
        }
        return count;
    }
    std::string DeviceUniqueIdentifier() const override { return "test-device"; }

protected:
    std::optional<engine::HostValue> Invoke(std::string_view method,
                                            const engine::HostArgs& args) override {
        std::string call(method);
        for (const engine::HostValue& arg : args) {
            if (const auto* text = std::get_if<std::string>(&arg)) {
                call += " " + *text;
            }
        }
        calls.push_back(call);
        return engine::HostValue{};
    }
};

}  // namespace zeph::test
