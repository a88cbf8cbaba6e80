#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

// A component that writes each lifecycle call as "<object name>.<Call>" into a shared journal.
class Recorder : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;  // where calls are written (none: nothing)
    int updates = 0;                              // Update calls so far

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override {
        ++updates;
        Note("Update");
    }
    void LateUpdate(float) override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) {
        if (journal) {
            journal->push_back(Object().Name() + "." + call);
        }
    }
};
