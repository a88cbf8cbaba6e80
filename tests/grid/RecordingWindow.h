#pragma once

#include "ui/UIArgs.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

namespace zeph::test {

// One opening of a recorded window: its name and arguments.
struct Opening {
    std::string name;  // the window's name
    UIArgs args;       // the arguments it was opened with
};

// A stand-in for a reward window the grid opens by name: it only records each opening, so a test
// can read the arguments and run the actions the grid handed over.
class RecordingWindow : public UIBase {
public:
    // Every opening of every recording window since the last Clear, oldest first.
    static std::vector<Opening>& Openings() {
        static std::vector<Opening> openings;
        return openings;
    }
    // Records the opening.
    void OnEnter(const UIArgs& args) override { Openings().push_back({Object().Name(), args}); }
};

}  // namespace zeph::test
