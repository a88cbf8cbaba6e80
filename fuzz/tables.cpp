// A downloaded table text: the first line names the table ("Hero"), the rest is its JSON array.
// It replaces the built-in table as a refresh does, so every record type is read from it.
#include "fuzz/support/FuzzEnvironment.h"

#include "config/TableManager.h"
#include "engine/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::FuzzEnvironment::Init();
    engine::LogCapture quiet;
    const auto [name, text] =
        zeph::FuzzEnvironment::SplitFirstLine(zeph::FuzzEnvironment::Text(data, size));
    zeph::TableManager::RefreshTbl(name, text);
    zeph::FuzzEnvironment::KeepTablesBounded();
    return 0;
}
