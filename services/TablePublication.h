#pragma once

#include "config/TableJson.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace services {

// The tables an operator publishes: every "<Name>.json" (a table, a JSON array of records) and
// "<Name>.txt" (a key-value text such as the localisation) directly in one folder, in file-name
// order. Each is checked when loaded, so a broken file stops the services instead of reaching
// players; files of other kinds are skipped with a warning.
class TablePublication {
public:
    // Largest total size of the published texts.
    static constexpr std::size_t kMaxTotalBytes = 8 * 1024 * 1024;

    // The tables of `folder`; nullopt and the reason when the folder cannot be read, holds no
    // table, a name is not made of letters, digits and '_', a table is not a JSON array of
    // objects, a text is not UTF-8 or the whole is larger than kMaxTotalBytes.
    static std::optional<TablePublication> Load(const std::filesystem::path& folder,
                                                std::string& error);

    // The table document, the items in file-name order.
    const zeph::TableJson& Document() const { return _document; }

private:
    zeph::TableJson _document;  // the published tables
};

}  // namespace services
