#pragma once

#include "config/TableManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <string>

namespace zeph::test {

// Loads the shipped normal or audit-mode table set through the game's loader, with no stored
// downloads, for tests parametrised by the set (true = audit mode).
class ShippedSet : public testing::TestWithParam<bool> {
protected:
    ShippedSet() {
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        engine::LogCapture capture;
        TableManager::Init(Audit());
        _loadErrors = capture.Count(engine::LogLevel::Error);
    }

    // True for the audit-mode set.
    bool Audit() const { return GetParam(); }
    // Errors logged while the set loaded.
    int LoadErrors() const { return _loadErrors; }

    // The loaded table of this type; fails the test when it is missing.
    template <class TTable>
    const TTable& Table() const {
        const TTable* table = TableManager::GetTable<TTable>();
        if (!table) {
            ADD_FAILURE() << "missing table " << TTable::kTypeName;
            static const TTable kEmpty;
            return kEmpty;
        }
        return *table;
    }

private:
    int _loadErrors = 0;
};

}  // namespace zeph::test
