#include "startup/TableRefresh.h"

#include "config/ByteReader.h"
#include "config/TableManager.h"
#include "core/SceneContext.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Utf8.h"
#include "player/DataManager.h"
#include "ui/LocalizationManager.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zeph {

namespace {

// The name the localisation text is stored under.
std::string LocalisationName() {
    return SceneContext::Get<LocalizationManager>().TextName();
}

// True for a key-value text with at least one entry, in valid UTF-8.
bool IsKeyValueText(std::string_view text) {
    return engine::Utf8::Sanitize(text) == text && !ByteReader(text).ReadDictionary().empty();
}

// Puts back what was stored under each name before a failed store.
void Restore(const std::vector<std::pair<std::string, std::optional<std::string>>>& earlier) {
    engine::Prefs& prefs = engine::Prefs::Current();
    for (const auto& [name, text] : earlier) {
        text ? prefs.SetString(name, *text) : prefs.DeleteKey(name);
    }
}

// Stores every text under its table's name; on a failed write the earlier texts are put back
// (logged) and false is returned.
bool Store(const TableJson& tables) {
    engine::Prefs& prefs = engine::Prefs::Current();
    std::vector<std::pair<std::string, std::optional<std::string>>> earlier;
    for (const TableItem& item : tables.TableList) {
        earlier.emplace_back(item.TableName, prefs.GetString(item.TableName));
        if (!prefs.SetString(item.TableName, item.TableValue)) {
            engine::Log::Error("table " + item.TableName +
                               " could not be stored; the earlier tables are kept");
            Restore(earlier);
            return false;
        }
    }
    return true;
}

}  // namespace

bool TableRefresh::Check(const TableJson& tables, std::string_view localisationName) {
    if (tables.TableList.empty()) {
        engine::Log::Error("table document refused: it lists no table");
        return false;
    }
    for (const TableItem& item : tables.TableList) {
        const bool localisation = !localisationName.empty() && item.TableName == localisationName;
        const bool valid = localisation ? IsKeyValueText(item.TableValue)
                                        : TableManager::CanRefresh(item.TableName, item.TableValue);
        if (!valid) {
            engine::Log::Error("table document refused: " + item.TableName +
                               (localisation ? " is not key-value text" : " does not parse"));
            return false;
        }
    }
    return true;
}

bool TableRefresh::Apply(const TableJson& tables, int version) {
    const std::string localisationName = LocalisationName();
    if (!Check(tables, localisationName)) {
        return false;
    }
    if (!Store(tables)) {
        return false;
    }
    for (const TableItem& item : tables.TableList) {
        if (item.TableName == localisationName) {
            SceneContext::Get<LocalizationManager>().RefreshDic(item.TableValue);
        } else {
            TableManager::RefreshTbl(item.TableName, item.TableValue);
        }
    }
    return SceneContext::Get<DataManager>().SetVersion(version);
}

}  // namespace zeph
