#pragma once

#include "config/RecordIndex.h"
#include "config/TableClass.h"

#include <string>

namespace zeph {

// One tuning value of the key-value table: its key, its value as text, and a comment.
struct ConfigConfig {
    std::string key{};    // tuning key, e.g. "MaxEnergy"
    std::string value{};  // value as decimal or plain text, converted on read
    std::string desc{};   // comment for the table's authors; never read by the game

    ZEPH_RECORD(ConfigConfig, key, value, desc)
};

// The key-value tuning table, read through Config::Get.
class ConfigTbl : public TableClass<ConfigConfig> {
public:
    ZEPH_TABLE_NAMES(ConfigTbl, ConfigConfig)
    using TableClass<ConfigConfig>::GetConfig;

    // The first record whose key equals `id` exactly, or nullptr.
    const ConfigConfig* GetConfig(const std::string& id) const override;

protected:
    // Indexes the records by key.
    void ListRead() override;

private:
    RecordIndex<ConfigConfig, std::string> _byKey{&ConfigConfig::key};  // records by key
};

}  // namespace zeph
