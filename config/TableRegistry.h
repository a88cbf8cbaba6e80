#pragma once

#include "config/TableClass.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zeph {

// Maps table type names ("HeroTbl") to factories of empty tables of that type.
class TableRegistry {
public:
    // Makes a new, empty table.
    using Factory = std::function<std::unique_ptr<TableBase>()>;

    // The registry of every table type the game knows (filled on first use).
    static const TableRegistry& Game();

    // Registers a table type under its own name.
    template <class TTable>
    void Add() {
        _factories[std::string(TTable::kTypeName)] = [] { return std::make_unique<TTable>(); };
    }

    // The factory of the type whose name equals `typeName` ignoring letter case, or nullptr.
    const Factory* FindIgnoringCase(std::string_view typeName) const;

    // Number of registered types.
    std::size_t Size() const { return _factories.size(); }

private:
    std::map<std::string, Factory> _factories;
};

// Registers every table type of the game; defined beside the table types.
void RegisterTableTypes(TableRegistry& registry);

}  // namespace zeph
