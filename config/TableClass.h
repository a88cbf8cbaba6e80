#pragma once

#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// Type-erased base of every loaded table, so the registry can hold tables of any record type.
class TableBase {
public:
    virtual ~TableBase() = default;
    // Replaces the records with those of a JSON array; throws engine::JsonError when the array
    // does not fit the record type.
    virtual void ReadList(const engine::Json& array) = 0;
};

// A loaded table: its records in the order the table text lists them, and the common lookups.
// Table types derive from it (HeroTbl : TableClass<HeroConfig>) and add their own lookups.
template <class T>
class TableClass : public TableBase {
public:
    // Record type of this table.
    using Record = T;

    // The records in table-text order.
    std::vector<T> list;

    void ReadList(const engine::Json& array) override {
        if (!array.is_array()) {
            throw nlohmann::json::type_error::create(302, "a table text must be a JSON array",
                                                     &array);
        }
        std::vector<T> records;
        records.reserve(array.size());
        for (const auto& item : array) {
            T record{};
            from_json(item, record);
            records.push_back(std::move(record));
        }
        list = std::move(records);
        ListRead();
    }

    // The first record for which the condition holds, or nullptr.
    const T* GetConfig(const std::function<bool(const T&)>& condition) const {
        for (const T& record : list) {
            if (condition(record)) {
                return &record;
            }
        }
        return nullptr;
    }

    // Every record for which the condition holds, in table order.
    std::vector<const T*> GetConfigAll(const std::function<bool(const T&)>& condition) const {
        std::vector<const T*> found;
        for (const T& record : list) {
            if (condition(record)) {
                found.push_back(&record);
            }
        }
        return found;
    }

    // Lookup by integer id; only tables that define one may be asked.
    virtual const T* GetConfig(int id) const {
        (void)id;
        return NotImplemented();
    }

    // Lookup by text id; only tables that define one may be asked.
    virtual const T* GetConfig(const std::string& id) const {
        (void)id;
        return NotImplemented();
    }

protected:
    // Called when ReadList has replaced the records: tables that index them do it here.
    virtual void ListRead() {}

private:
    static const T* NotImplemented() {
        engine::Log::Error("请在子类中实现查找方法");
        throw std::logic_error("table lookup by id is not implemented for this table");
    }
};

}  // namespace zeph

// Names a table type and its record type inside the table class, for the registry and the logs:
//   class HeroTbl : public TableClass<HeroConfig> {
//   public:
//       ZEPH_TABLE_NAMES(HeroTbl, HeroConfig) ...
//   };
#define ZEPH_TABLE_NAMES(TableType, RecordType)               \
    static constexpr std::string_view kTypeName = #TableType; \
    static constexpr std::string_view kRecordName = #RecordType;
