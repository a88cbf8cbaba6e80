/*
 * Keeps one process-wide set of parsed tables and swaps tables in and out of it. A table name gets
 * the suffix "Tbl", that type name picks a factory, and the factory's empty table reads the JSON
 * text before it enters the map. Init rebuilds the whole set, while RefreshTbl exchanges a single
 * entry; both advance the generation that GetTable compares with its cached answer. Lookups read
 * whatever set is current, so Init has to run before them.
 */
#include "config/TableManager.h"

#include "config/ResManager.h"
#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Utf8.h"

#include <exception>
#include <utility>
#include <vector>

namespace zeph {

namespace {

struct Registry {
    TableManager::TableMap allDics;
    // Tables replaced by a refresh; kept so that pointers handed out earlier stay valid.
    std::vector<std::unique_ptr<TableBase>> replaced;
    // Borrowed from the last Init, so that registry must outlive its use here; null until the
    // first Init, when Types() falls back to the game's own.
    const TableRegistry* types = nullptr;
};

Registry& State() {
    static Registry state;
    return state;
}

const TableRegistry& Types() {
    const TableRegistry* types = State().types;
    return types ? *types : TableRegistry::Game();
}

std::string TypeNameOf(std::string_view tableName) {
    return std::string(tableName) + "Tbl";
}

// The factory of the table type for this table name (letter case ignored), or nullptr (logged).
const TableRegistry::Factory* FindFactory(const std::string& typeName) {
    const TableRegistry::Factory* factory = Types().FindIgnoringCase(typeName);
    if (!factory) {
        engine::Log::Error(
            Utils::Format("获取表格出错，请检查是否有该表格{0} ,并生成了相关的类", {typeName}));
    }
    return factory;
}

// A new table read from a JSON array text, or nullptr (logged) when the text does not fit.
std::unique_ptr<TableBase> ParseTable(const TableRegistry::Factory& factory,
                                      std::string_view text) {
    // The records go into a table still local to this function, so a throw from the parser or from
    // ReadList discards it and leaves the loaded tables untouched.
    try {
        std::unique_ptr<TableBase> table = factory();
        table->ReadList(engine::Json::parse(engine::Utf8::SkipBom(text)));
        return table;
    } catch (const std::exception&) {
        engine::Log::Error(Utils::Format("获取表格出错，生成的json有误 {0}", {std::string(text)}));
        return nullptr;
    }
}

// The table of one built-in resource: its stored download when that parses, else the built-in
// text, so one bad download cannot remove a table.
std::unique_ptr<TableBase> LoadTable(const TableRegistry::Factory& factory,
                                     const engine::TextResource& resource) {
    const std::optional<std::string> stored = engine::Prefs::Current().GetString(resource.name);
    // An empty stored text counts as no download and falls through without the warning.
    if (stored && !stored->empty()) {
        if (auto table = ParseTable(factory, *stored)) {
            return table;
        }
        engine::Log::Warning("stored table " + resource.name +
                             " does not parse; using the built-in table");
    }
    return ParseTable(factory, resource.text);
}

void AddBuiltIn(const engine::TextResource& resource) {
    const std::string typeName = TypeNameOf(resource.name);
    const TableRegistry::Factory* factory = FindFactory(typeName);
    if (!factory) {
        return;
    }
    std::unique_ptr<TableBase> table = LoadTable(*factory, resource);
    if (!table) {
        return;
    }
    // emplace keeps the entry already there, so of two resources with the same name the first one
    // loaded wins and the second table is freed.
    if (!State().allDics.emplace(typeName, std::move(table)).second) {
        engine::Log::Error(Utils::Format("获取表格出错，字典中已存在表格 {0}", {resource.name}));
    }
}

bool IsLocalizationText(const std::string& name) {
    return name == ResManager::kLocalizationText || name == ResManager::kLocalizationTextAudit;
}

}  // namespace

void TableManager::Init(bool inAudit) {
    Init(inAudit, TableRegistry::Game());
}

void TableManager::Init(bool inAudit, const TableRegistry& registry) {
    Registry& state = State();
    // Advanced before the tables are freed, so GetTable cannot return a cached pointer into the
    // old set if loading stops with an exception.
    ++_generation;
    state.allDics.clear();
    state.replaced.clear();
    state.types = &registry;
    const std::vector<engine::TextResource> resources =
        inAudit ? ResManager::LoadAllJson_Audit() : ResManager::LoadAllJson();
    for (const engine::TextResource& resource : resources) {
        // These texts hold "key = value" lines; taken as a table, "zhhans" would send FindFactory
        // looking for a type "zhhansTbl".
        if (inAudit || !IsLocalizationText(resource.name)) {
            AddBuiltIn(resource);
        }
    }
    // Advanced again because a GetTable call during loading may have cached "not found" for a
    // table added later.
    ++_generation;
}

void TableManager::RefreshTbl(std::string_view tblName, std::string_view tblValue) {
    const std::string typeName = TypeNameOf(tblName);
    const TableRegistry::Factory* factory = FindFactory(typeName);
    if (!factory) {
        return;
    }
    // Parsed before the map is touched, as operator[] below creates an empty slot for a name not
    // loaded yet.
    std::unique_ptr<TableBase> table = ParseTable(*factory, tblValue);
    if (!table) {
        return;
    }
    Registry& state = State();
    std::unique_ptr<TableBase>& slot = state.allDics[typeName];
    if (slot) {
        // The old table changes owner but not address, and lives until the next Init clears this
        // list.
        state.replaced.push_back(std::move(slot));
    }
    slot = std::move(table);
    ++_generation;
}

bool TableManager::CanRefresh(std::string_view tblName, std::string_view tblValue) {
    const TableRegistry::Factory* factory = FindFactory(TypeNameOf(tblName));
    // The parsed table is dropped at once, so a RefreshTbl that follows parses the text again.
    return factory && ParseTable(*factory, tblValue) != nullptr;
}

const TableManager::TableMap& TableManager::AllDics() {
    return State().allDics;
}

const TableBase* TableManager::Find(std::string_view typeName) {
    const TableMap& tables = State().allDics;
    // The map's transparent std::less<> compares the string_view directly, with no temporary
    // string; the match is case-sensitive, unlike the factory lookup.
    const auto it = tables.find(typeName);
    return it == tables.end() ? nullptr : it->second.get();
}

void TableManager::LogMissingTable(std::string_view typeName) {
    engine::Log::Error("没有该表格的数据 " + std::string(typeName));
}

void TableManager::LogNoRecord(const std::string& id, std::string_view recordName) {
    engine::Log::Error("没有找到id为" + id + "的" + std::string(recordName) + "数据");
}

void TableManager::LogNoMatch(std::string_view recordName) {
    engine::Log::Error("没有找到匹配的" + std::string(recordName) + "数据");
}

}  // namespace zeph
