#include "activities/dividends/DividendSaveBatch.h"

#include "activities/dividends/DividendRecord.h"

namespace zeph {

namespace {

// The batches open and whether one of them was asked to save.
struct BatchState {
    int open = 0;
    bool asked = false;
};

BatchState& State() {
    static BatchState state;
    return state;
}

}  // namespace

DividendSaveBatch::DividendSaveBatch() {
    ++State().open;
}

DividendSaveBatch::~DividendSaveBatch() {
    BatchState& state = State();
    if (--state.open > 0 || !state.asked) {
        return;
    }
    state.asked = false;
    DividendRecord::Save();
}

bool DividendSaveBatch::Defer() {
    BatchState& state = State();
    if (state.open == 0) {
        return false;
    }
    state.asked = true;
    return true;
}

}  // namespace zeph
