#include "services/PayTables.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace services {

namespace {

// The text of table `name`: the published one, else the shipped one; nullopt when neither.
std::optional<std::string> TableText(const zeph::TableJson* published, const std::string& name) {
    if (published) {
        const auto& items = published->TableList;
        const auto item = std::ranges::find(items, name, &zeph::TableItem::TableName);
        if (item != items.end()) {
            return item->TableValue;
        }
    }
    return engine::Resources::LoadText("Config/" + name + ".json");
}

// Reads table `name` into `rows`; false and the reason when its text does not fit the records.
template <class Record>
bool ReadTable(const zeph::TableJson* published, const std::string& name, std::vector<Record>& rows,
               std::string& error) {
    const std::optional<std::string> text = TableText(published, name);
    if (!text) {
        engine::Log::Warning("services: no table " + name + ", so none of its rows is paid");
        return true;
    }
    try {
        // Read as the game reads its tables, a leading byte-order mark included.
        engine::ReadJsonValue(engine::Json::parse(engine::Utf8::SkipBom(*text)), rows);
    } catch (const engine::JsonError& e) {
        error = "the table " + name + " does not read as its records: " + e.what();
        return false;
    }
    return true;
}

}  // namespace

std::optional<PayTables> PayTables::Load(const zeph::TableJson* published, std::string& error) {
    PayTables tables;
    if (!ReadTable(published, kCashOutName, tables.cashOut, error) ||
        !ReadTable(published, kDailyBenefitName, tables.dailyBenefit, error) ||
        !ReadTable(published, kSevenGoalName, tables.sevenGoal, error)) {
        return std::nullopt;
    }
    return tables;
}

}  // namespace services
