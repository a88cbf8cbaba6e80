#pragma once

namespace zeph {

// Gathers the saves of the public record asked for while it lives into one, made when the
// outermost batch ends. The launch's catch-up of missed days asks for a save after every day
// and every robot that joins, each a write of the whole record; the simulation is redone from
// the stored record when the game is killed before the batch ends, so one write loses nothing.
// Main thread only.
class DividendSaveBatch {
public:
    // Opens a batch (batches nest).
    DividendSaveBatch();
    // Closes it; the outermost one saves the record when a save was asked for meanwhile.
    ~DividendSaveBatch();
    DividendSaveBatch(const DividendSaveBatch&) = delete;
    DividendSaveBatch& operator=(const DividendSaveBatch&) = delete;

    // True (and the save noted for the end of the batch) while a batch is open.
    static bool Defer();
};

}  // namespace zeph
