// The downloaded table-refresh document: its tables replace the built-in ones in its order.
#include "fuzz/support/FuzzEnvironment.h"

#include "config/TableJson.h"
#include "config/TableManager.h"
#include "engine/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::FuzzEnvironment::Init();
    engine::LogCapture quiet;
    const std::optional<zeph::TableJson> document =
        engine::ParseRecord<zeph::TableJson>(zeph::FuzzEnvironment::Text(data, size));
    // A text that does not parse replaces no table, yet it still counts towards the next reload
    // below.
    if (document) {
        for (const zeph::TableItem& table : document->TableList) {
            zeph::TableManager::RefreshTbl(table.TableName, table.TableValue);
        }
    }
    // Called once per input, after the loop, so a document with five tables moves the count by
    // one, not five.
    zeph::FuzzEnvironment::KeepTablesBounded();
    return 0;
}
