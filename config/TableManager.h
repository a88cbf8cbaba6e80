#pragma once

#include "config/TableClass.h"
#include "config/TableRegistry.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zeph {

// The process-wide registry of loaded tables, keyed by table type name ("HeroTbl"). Tables come
// from the built-in texts, replaced by the downloaded copies stored in the preference store.
class TableManager {
public:
    // Loaded tables by table type name.
    using TableMap = std::map<std::string, std::unique_ptr<TableBase>, std::less<>>;

    // (Re)loads every table of the normal or the audit-mode set with the game's table types.
    // Tables loaded before are freed: pointers taken from them must not be used afterwards.
    static void Init(bool inAudit);
    // The same with another set of table types (tests).
    static void Init(bool inAudit, const TableRegistry& registry);
    // Replaces one table by a downloaded text; on failure the previous table stays. Replaced
    // tables are kept alive, so pointers handed out before stay valid.
    static void RefreshTbl(std::string_view tblName, std::string_view tblValue);
    // True when RefreshTbl would take this text: a table type of that name exists and the text
    // parses as a list of its records. Nothing changes; a failure is logged as RefreshTbl does.
    static bool CanRefresh(std::string_view tblName, std::string_view tblValue);

    // The loaded table of this type, or nullptr (logged). Found by name once per loaded set of
    // tables: the answer is kept until Init or RefreshTbl changes the tables.
    template <class TTable>
    static const TTable* GetTable() {
        static std::uint64_t foundIn = 0;  // the generation the table below was found in
        static const TTable* found = nullptr;
        if (foundIn != _generation) {
            found = dynamic_cast<const TTable*>(Find(TTable::kTypeName));
            foundIn = _generation;
        }
        if (!found) {
            LogMissingTable(TTable::kTypeName);
        }
        return found;
    }

    // The record with this integer id by the table's own lookup, or nullptr (logged).
    template <class TTable>
    static const typename TTable::Record* GetConfig(int id) {
        return GetConfigById<TTable>(id);
    }

    // The record with this text id by the table's own lookup, or nullptr (logged).
    template <class TTable>
    static const typename TTable::Record* GetConfig(const std::string& id) {
        return GetConfigById<TTable>(id);
    }

    // The first record for which the condition holds, or nullptr (logged).
    template <class TTable>
    static const typename TTable::Record* GetConfig(
        const std::function<bool(const typename TTable::Record&)>& condition) {
        const TableClass<typename TTable::Record>* table = GetTable<TTable>();
        if (!table) {
            return nullptr;
        }
        const auto* record = table->GetConfig(condition);
        if (!record) {
            LogNoMatch(TTable::kRecordName);
        }
        return record;
    }

    // Every loaded table by table type name.
    static const TableMap& AllDics();

private:
    // The record for an id by the table's own lookup.
    template <class TTable, class TId>
    static const typename TTable::Record* GetConfigById(const TId& id) {
        const TableClass<typename TTable::Record>* table = GetTable<TTable>();
        if (!table) {
            return nullptr;
        }
        const auto* record = table->GetConfig(id);
        if (!record) {
            LogNoRecord(IdText(id), TTable::kRecordName);
        }
        return record;
    }

    // An id as the log writes it.
    static std::string IdText(int id) { return std::to_string(id); }
    static const std::string& IdText(const std::string& id) { return id; }

    // The loaded table under this type name, or nullptr.
    static const TableBase* Find(std::string_view typeName);
    // Logs that no table of this type is loaded.
    static void LogMissingTable(std::string_view typeName);
    // Logs that no record has this id.
    static void LogNoRecord(const std::string& id, std::string_view recordName);
    // Logs that no record meets the condition.
    static void LogNoMatch(std::string_view recordName);

    // Counts the changes of the loaded tables (Init, RefreshTbl), so GetTable knows when the
    // table it found last may be gone.
    static inline std::uint64_t _generation = 1;
};

}  // namespace zeph
