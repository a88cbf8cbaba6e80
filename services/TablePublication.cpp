/*
 * Reads a folder of table files into one document that is published whole or not at all. Load
 * lists and sorts the entries, skips what is no table, then checks each file's name, size and
 * content before adding it. The first bad file ends the load with nullopt and a reason in `error`,
 * so no partly filled publication gets out.
 */
#include "services/TablePublication.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace services {

namespace {

bool IsTableName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// Why a table text cannot be published; "" when it can.
std::string Problem(const std::string& text, bool isTable) {
    // Sanitize serves as a test here: a text that it would change is refused, not repaired.
    if (engine::Utf8::Sanitize(text) != text) {
        return "is not UTF-8 text";
    }
    if (!isTable) {
        return "";
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
    // first below. An empty array passes, as it has no record that is not an object.
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array() ||
        !std::ranges::all_of(json, [](const engine::Json& record) { return record.is_object(); })) {
        return "is not a JSON array of records";
    }
    return "";
}

}  // namespace

std::optional<TablePublication> TablePublication::Load(const std::filesystem::path& folder,
                                                       std::string& error) {
    std::error_code failure;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        files.push_back(entry.path());
    }
    // When the folder cannot be opened the iterator equals the end and the loop above does
    // nothing, so the error must be tested before the empty list is used.
    if (failure) {
        error = "cannot read the table folder " + folder.string() + ": " + failure.message();
        return std::nullopt;
    }
    // Directory iteration has no defined order; sorting makes the document the same on each load.
    std::ranges::sort(files);
    TablePublication publication;
    std::size_t total = 0;
    for (const auto& file : files) {
        const std::string extension = file.extension().string();
        const std::string name = file.stem().string();
        if ((extension != ".json" && extension != ".txt") ||
            !std::filesystem::is_regular_file(file)) {
            engine::Log::Warning("services: not a table, skipped: " + file.string());
            continue;
        }
        if (!IsTableName(name)) {
            error = file.string() + ": a table name is made of letters, digits and '_'";
            return std::nullopt;
        }
        // The name is the file name without its extension, so "Shop.json" and "Shop.txt" clash
        // here.
        if (std::ranges::any_of(publication._document.TableList, [&](const zeph::TableItem& item) {
                return item.TableName == name;
            })) {
            error = file.string() + ": a second table named " + name;
            return std::nullopt;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The input stream is tested, not `text`: inserting an empty file sets the fail bit on
        // `text`. An empty .txt is thus published as "", while an empty .json fails to parse.
        if (!in) {
            error = "cannot read " + file.string();
            return std::nullopt;
        }
        // The sum runs over all files so far. A total of exactly 8388608 bytes still passes; one
        // more is refused.
        total += text.view().size();
        if (total > kMaxTotalBytes) {
            error = "the tables of " + folder.string() + " are larger than " +
                    std::to_string(kMaxTotalBytes) + " bytes";
            return std::nullopt;
        }
        if (const std::string problem = Problem(text.str(), extension == ".json");
            !problem.empty()) {
            error = file.string() + " " + problem;
            return std::nullopt;
        }
        publication._document.TableList.push_back({.TableName = name, .TableValue = text.str()});
    }
    if (publication._document.TableList.empty()) {
        error = folder.string() + " holds no table";
        return std::nullopt;
    }
    return publication;
}

}  // namespace services
