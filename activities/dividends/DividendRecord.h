#pragma once

namespace zeph {

struct PublicData;

// The public record the dividend simulation works on, reached through the data manager each
// time (the manager may change with the scene while countdowns run).
class DividendRecord {
public:
    // The loaded public record, or nullptr (logged) before the records are loaded.
    static PublicData* Get();
    // Stores the public record now, or at the end of the open DividendSaveBatch.
    static void Save();
};

}  // namespace zeph
