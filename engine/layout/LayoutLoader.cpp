/*
 * Turns layout JSON into a tree of objects with bound components, in two passes over shared state.
 * BuildFile and BuildText obtain a parsed layout and hand it to BuildParsed, which builds under a
 * temporary scratch object: BuildLayout, BuildObject and Include recurse through the nodes, while
 * AddComponentFrom sets values and queues references in _pending. ResolveRefs then binds that
 * queue once the whole tree exists. Problems are collected in _errors rather than ending the build
 * at the first one, and the finished objects move to the caller's parent when that list is empty.
 */
#include "engine/layout/LayoutLoader.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutPrefetch.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Vec2Json.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Object members that attach an engine component, and the type each one stands for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kShortcuts = {{
    {"image", "Image"},
    {"text", "Text"},
    {"button", "Button"},
    {"slider", "Slider"},
    {"toggle", "Toggle"},
    {"input", "InputField"},
    {"scroll", "ScrollRect"},
    {"mask", "RectMask"},
}};

// "include" is absent on purpose: BuildObject hands such nodes to Include before it checks member
// names.
constexpr std::array<std::string_view, 6> kObjectMembers = {"name", "tag",        "active",
                                                            "rect", "components", "children"};

bool IsObjectMember(std::string_view key) {
    for (std::string_view member : kObjectMembers) {
        if (member == key) {
            return true;
        }
    }
    for (const auto& [member, type] : kShortcuts) {
        if (member == key) {
            return true;
        }
    }
    return false;
}

bool IsRelative(std::string_view path) {
    return path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
}

}  // namespace

// Held by unique_ptr in _files, so the references and pointers to a File stay valid while nested
// includes add more entries.
struct LayoutLoader::File {
    std::string source;             // layout name
    std::vector<GameObject*> tops;  // its top-level objects, where its paths start
};

// Outlives the JSON it came from: an included layout's Json is gone when Include returns, so refs
// is a copy. The raw pointers refer to things owned by the scratch tree, the registry and _files,
// so entries must be dropped before those go.
struct LayoutLoader::PendingRefs {
    Component* component = nullptr;
    const ComponentType* type = nullptr;
    Json refs;
    GameObject* object = nullptr;
    File* file = nullptr;
};

LayoutLoader::LayoutLoader(const ComponentRegistry& registry) : _registry(registry) {}

// Defined here because destroying _files and _pending needs the complete File and PendingRefs
// types, which the header only declares.
LayoutLoader::~LayoutLoader() = default;

// Recording an error is enough to make the whole build fail, since BuildParsed checks _errors at
// the end. The climb stops below _scratch, so an object B under top-level A is reported as "A/B"
// without the scratch object's name.
void LayoutLoader::Error(const std::string& source, const GameObject* object,
                         const std::string& message) {
    std::string where = FilePath(source);
    if (object) {
        std::string path = object->Name();
        for (const GameObject* up = object->_parent; up && up != _scratch; up = up->_parent) {
            path = up->Name() + "/" + path;
        }
        where += ": " + path;
    }
    _errors.push_back(where + ": " + message);
}

std::string LayoutLoader::FilePath(std::string_view name) {
    return std::string(SceneManager::kLayoutFolder) + "/" + std::string(name) + ".json";
}

// A layout handed over by LayoutPrefetch is already parsed and skips the text route, so this
// branch has to call Reset itself before CheckLayout can add errors. One that fails the check is
// passed on as nullopt, which makes BuildParsed return an empty list and keep the noted error.
std::vector<GameObject*> LayoutLoader::BuildFile(std::string_view name, GameObject& parent) {
    if (std::optional<Json> layout = LayoutPrefetch::Take(name)) {
        Reset();
        if (!CheckLayout(name, *layout)) {
            layout.reset();
        }
        return BuildParsed(std::move(layout), name, parent);
    }
    const std::optional<std::string> text = Resources::LoadText(FilePath(name));
    if (!text) {
        // This exit never reaches Reset, so errors of the previous build are dropped here;
        // otherwise they would mix with this one.
        _errors.clear();
        Error(std::string(name), nullptr, "layout not found");
        return {};
    }
    return BuildText(*text, name, parent);
}

// The holder owns whatever gets built and destroys it on return, so the pointers from BuildFile
// are ignored. An empty result would not prove failure, as a layout with no objects also gives
// one; _errors decides.
bool LayoutLoader::CheckFile(std::string_view name, Game& game) {
    std::unique_ptr<GameObject> holder(new GameObject(game, "check"));
    BuildFile(name, *holder);
    return _errors.empty();
}

std::optional<Json> LayoutLoader::ReadLayout(std::string_view name, std::string_view text) {
    try {
        Json layout = Json::parse(text);
        return CheckLayout(name, layout) ? std::optional(std::move(layout)) : std::nullopt;
    } catch (const JsonError& e) {
        Error(std::string(name), nullptr, std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
}

// An unknown outer member is noted but still returns true: the objects are built anyway so that
// their errors show up in the same run, and the noted error then makes BuildParsed discard the
// result.
bool LayoutLoader::CheckLayout(std::string_view name, const Json& layout) {
    if (!layout.is_object() || !layout.contains("objects") || !layout["objects"].is_array()) {
        Error(std::string(name), nullptr, "a layout is an object with an \"objects\" array");
        return false;
    }
    for (const auto& [key, value] : layout.items()) {
        if (key != "objects") {
            Error(std::string(name), nullptr, "unknown layout member \"" + key + "\"");
        }
    }
    return true;
}

// _including needs clearing as well: BuildParsed adds the outermost name and does not take it out
// again, so without this a second build of the same layout could be refused as including itself.
void LayoutLoader::Reset() {
    _errors.clear();
    _files.clear();
    _pending.clear();
    _including.clear();
}

std::vector<GameObject*> LayoutLoader::BuildText(std::string_view text, std::string_view source,
                                                 GameObject& parent) {
    Reset();
    return BuildParsed(ReadLayout(source, text), source, parent);
}

std::vector<GameObject*> LayoutLoader::BuildParsed(std::optional<Json> layout,
                                                   std::string_view source, GameObject& parent) {
    // Owns the tree until success is certain, so the caller's parent is untouched by a failed
    // build.
    std::unique_ptr<GameObject> scratch(new GameObject(parent.OwnerGame(), "layout"));
    _scratch = scratch.get();
    std::vector<GameObject*> tops;
    if (layout) {
        // Starts the include chain with the layout itself, so that a file naming itself in an
        // include is caught at the first level.
        _including.emplace(source);
        tops = BuildLayout(*layout, std::string(source), *scratch);
        // Has to wait for the full tree, because a reference may name an object that comes later
        // in the file.
        ResolveRefs();
    }
    // Both lists hold or serve pointers into this build, so they are emptied before the scratch
    // object can be destroyed.
    _pending.clear();
    _files.clear();
    _scratch = nullptr;
    if (!_errors.empty()) {
        return {};  // the scratch object takes everything built with it
    }
    // Ownership moves object by object while the objects stay where they are in memory, so bound
    // references and the returned pointers remain valid.
    for (GameObject* top : tops) {
        parent.AdoptChild(scratch->ReleaseChild(*top), -1);
    }
    return tops;
}

// Each call gets its own File, also for an include, so paths written in an included layout start
// from that layout's own top-level objects. The result is a copy of the list, which BuildParsed
// still uses after _files is cleared.
std::vector<GameObject*> LayoutLoader::BuildLayout(const Json& layout, const std::string& source,
                                                   GameObject& parent) {
    _files.push_back(std::make_unique<File>());
    File& file = *_files.back();
    file.source = source;
    for (const Json& node : layout["objects"]) {
        BuildObject(node, parent, file, true);
    }
    return file.tops;
}

// The included objects go directly under the including node's parent; no object is made for the
// include itself. A layout comes from LayoutPrefetch or, failing that, from its file, and either
// way passes CheckLayout before it is built.
void LayoutLoader::Include(const Json& node, GameObject& parent, File& file, bool top) {
    // BuildObject has already found "include" in the node, so a size of 1 means it stands alone.
    if (node.size() != 1 || !node["include"].is_string()) {
        Error(file.source, &parent, "an include is {\"include\": \"<layout name>\"} alone");
        return;
    }
    const std::string name = node["include"].get<std::string>();
    // Holds the chain of layouts now being built. If a includes b and b includes a, the set is {a,
    // b} when a comes up again, and the recursion ends here.
    if (_including.contains(name)) {
        Error(file.source, &parent, "layout '" + name + "' includes itself");
        return;
    }
    std::optional<Json> layout = LayoutPrefetch::Take(name);
    if (layout && !CheckLayout(name, *layout)) {
        return;
    }
    if (!layout) {
        const std::optional<std::string> text = Resources::LoadText(FilePath(name));
        if (!text) {
            Error(file.source, &parent, "included layout '" + name + "' not found");
            return;
        }
        layout = ReadLayout(name, *text);
        if (!layout) {
            return;
        }
    }
    _including.insert(name);
    const std::vector<GameObject*> included = BuildLayout(*layout, name, parent);
    // Taken out again so that the same layout can be included several times side by side; only
    // nesting is refused.
    _including.erase(name);
    // At the top level the objects also join the including file's list. That lets its paths start
    // at them, and it lets BuildParsed move them out of the scratch object, which would otherwise
    // destroy them.
    if (top) {
        file.tops.insert(file.tops.end(), included.begin(), included.end());
    }
}

// After a bad member the build goes on, so one run reports as many problems as it can. An object
// without a usable name is still made, as "?", to give the errors below it a path.
void LayoutLoader::BuildObject(const Json& node, GameObject& parent, File& file, bool top) {
    if (!node.is_object()) {
        Error(file.source, &parent, "an object must be a JSON object");
        return;
    }
    if (node.contains("include")) {
        Include(node, parent, file, top);
        return;
    }
    const auto name = node.find("name");
    const bool named = name != node.end() && name->is_string();
    // Attached to the parent before anything else is read, because Error builds the object's path
    // by climbing its parents.
    GameObject* object =
        parent.AdoptChild(std::unique_ptr<GameObject>(new GameObject(
                              parent.OwnerGame(), named ? name->get<std::string>() : "?")),
                          -1);
    if (top) {
        file.tops.push_back(object);
    }
    if (!named) {
        Error(file.source, object, "an object needs a \"name\" text");
    }
    for (const auto& [key, value] : node.items()) {
        if (!IsObjectMember(key)) {
            Error(file.source, object, "unknown member \"" + key + "\"");
        }
    }
    if (auto tag = node.find("tag"); tag != node.end()) {
        if (tag->is_string()) {
            object->SetTag(tag->get<std::string>());
        } else {
            Error(file.source, object, "\"tag\" must be a text");
        }
    }
    if (auto active = node.find("active"); active != node.end()) {
        if (active->is_boolean()) {
            object->_activeSelf = active->get<bool>();
        } else {
            Error(file.source, object, "\"active\" must be true or false");
        }
    }
    if (auto rect = node.find("rect"); rect != node.end()) {
        ReadRect(*rect, *object, file);
    }
    // Shortcut components are added in the order of kShortcuts and ahead of the "components"
    // entries, wherever they stand in the JSON.
    for (const auto& [member, type] : kShortcuts) {
        if (auto shortcut = node.find(member); shortcut != node.end()) {
            if (!shortcut->is_object()) {
                Error(file.source, object, "\"" + std::string(member) + "\" must be an object");
                continue;
            }
            // "refs" is removed from a copy, since AddComponentFrom would reject it as an unknown
            // field. The refs pointer leads into the original node, so the erase does not affect
            // it.
            Json fields = *shortcut;
            const auto refs = shortcut->find("refs");
            fields.erase("refs");
            AddComponentFrom(fields, refs == shortcut->end() ? nullptr : &*refs, type, *object,
                             file);
        }
    }
    if (auto components = node.find("components"); components != node.end()) {
        if (!components->is_array()) {
            Error(file.source, object, "\"components\" must be an array");
        } else {
            for (const Json& entry : *components) {
                const bool valid =
                    entry.is_object() && entry.contains("type") && entry["type"].is_string();
                if (!valid) {
                    Error(file.source, object, "a component entry needs a \"type\" text");
                    continue;
                }
                for (const auto& [key, value] : entry.items()) {
                    if (key != "type" && key != "fields" && key != "refs") {
                        Error(file.source, object, "unknown component member \"" + key + "\"");
                    }
                }
                const auto refs = entry.find("refs");
                AddComponentFrom(entry.value("fields", Json::object()),
                                 refs == entry.end() ? nullptr : &*refs,
                                 entry["type"].get<std::string>(), *object, file);
            }
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) {
            Error(file.source, object, "\"children\" must be an array");
        } else {
            for (const Json& child : *children) {
                BuildObject(child, *object, file, false);
            }
        }
    }
}

// Each member is read in its own try, so a bad value is reported and the rest are still applied.
// Members not given keep the values the transform already has.
void LayoutLoader::ReadRect(const Json& rect, GameObject& object, const File& file) {
    if (!rect.is_object()) {
        Error(file.source, &object, "\"rect\" must be an object");
        return;
    }
    RectTransform& t = object.Transform();
    for (const auto& [key, value] : rect.items()) {
        try {
            if (key == "anchorMin") {
                t.anchorMin = value.get<Vec2>();
            } else if (key == "anchorMax") {
                t.anchorMax = value.get<Vec2>();
            } else if (key == "anchor") {
                t.anchorMin = t.anchorMax = value.get<Vec2>();
            } else if (key == "pivot") {
                t.pivot = value.get<Vec2>();
            } else if (key == "position") {
                t.anchoredPosition = value.get<Vec2>();
            } else if (key == "size") {
                t.sizeDelta = value.get<Vec2>();
            } else if (key == "scale") {
                t.localScale = value.get<Vec2>();
            } else if (key == "rotation") {
                t.localRotation = value.get<float>();
            } else {
                Error(file.source, &object, "unknown rect member \"" + key + "\"");
            }
        } catch (const JsonError& e) {
            Error(file.source, &object, "rect \"" + key + "\": " + e.what());
        }
    }
}

// Sets values while the component is still unattached, then attaches it and queues its references.
// A null refs means the node gave none.
void LayoutLoader::AddComponentFrom(const Json& fields, const Json* refs, std::string_view typeName,
                                    GameObject& object, File& file) {
    const ComponentType* type = _registry.Find(typeName);
    if (!type) {
        Error(file.source, &object, "unknown component type \"" + std::string(typeName) + "\"");
        return;
    }
    if (!fields.is_object()) {
        Error(file.source, &object, type->name + ": \"fields\" must be an object");
        return;
    }
    // Checks the names given in the layout, because the loop that sets values walks the declared
    // fields and would pass over a misspelt key silently.
    for (const auto& [key, value] : fields.items()) {
        const FieldBinding* field = type->FindField(key);
        if (!field) {
            Error(file.source, &object, type->name + " has no field \"" + key + "\"");
        } else if (field->kind != FieldBinding::Kind::Value) {
            Error(file.source, &object,
                  type->name + "." + key + " is a reference: give it under \"refs\"");
        }
    }
    std::unique_ptr<Component> component = type->create();
    // Declaration order, not file order: a slider's range is set before its value.
    for (const FieldBinding& field : type->fields) {
        if (field.kind != FieldBinding::Kind::Value || !fields.contains(field.name)) {
            continue;
        }
        if (std::string error = field.setValue(*component, fields[field.name]); !error.empty()) {
            Error(file.source, &object, type->name + "." + field.name + ": " + error);
        }
    }
    // Done even if a value failed, so that the references are queued and checked in the same run.
    Component* attached = object.AttachComponent(std::move(component), false);
    if (refs) {
        if (!refs->is_object()) {
            Error(file.source, &object, type->name + ": \"refs\" must be an object");
            return;
        }
        _pending.push_back({attached, type, *refs, &object, &file});
    }
}

// A failed reference is recorded and the next one is tried. Targets are gathered as objects; the
// field's setTargets then picks the object, its transform or a component from each, and may refuse
// with a reason of its own.
void LayoutLoader::ResolveRefs() {
    for (const PendingRefs& pending : _pending) {
        const ComponentType& type = *pending.type;
        for (const auto& [key, value] : pending.refs.items()) {
            const FieldBinding* field = type.FindField(key);
            if (!field || field->kind == FieldBinding::Kind::Value) {
                Error(pending.file->source, pending.object,
                      type.name + " has no reference field \"" + key + "\"");
                continue;
            }
            const bool list = field->kind == FieldBinding::Kind::ReferenceList;
            std::vector<GameObject*> targets;
            std::string error;
            if (value.is_string()) {
                targets = ResolvePath(pending, value.get<std::string>(), list, error);
            } else if (list && value.is_array()) {
                // Array entries are resolved with list set to false, so each one names a single
                // object and a "*" in it is not expanded. The targets keep the array's order.
                for (const Json& path : value) {
                    if (!path.is_string()) {
                        error = "a reference list holds path texts";
                        break;
                    }
                    std::vector<GameObject*> one =
                        ResolvePath(pending, path.get<std::string>(), false, error);
                    if (!error.empty()) {
                        break;
                    }
                    targets.insert(targets.end(), one.begin(), one.end());
                }
            } else {
                error = list ? "expected a path text or an array of them" : "expected a path text";
            }
            // A path that failed must not reach setTargets, which would otherwise store an
            // incomplete list.
            if (error.empty()) {
                error = field->setTargets(*pending.component, targets);
            }
            if (!error.empty()) {
                Error(pending.file->source, pending.object, type.name + "." + key + ": " + error);
            }
        }
    }
}

// Splits off a trailing "*" if lists allow it, finds the object for the rest, then returns that
// object or its direct children. An empty result alone is no failure; callers look at error.
std::vector<GameObject*> LayoutLoader::ResolvePath(const PendingRefs& pending,
                                                   const std::string& path, bool list,
                                                   std::string& error) const {
    std::string_view base = path;
    bool children = false;
    if (list && (base == "*" || base.ends_with("/*"))) {
        children = true;
        base = base.size() > 1 ? base.substr(0, base.size() - 2) : std::string_view();
    }
    if (children && base.empty()) {
        return pending.file->tops;
    }
    GameObject* found = nullptr;
    if (IsRelative(base)) {
        found = pending.object->Find(base);
    } else {
        const std::size_t slash = base.find('/');
        const std::string_view first = base.substr(0, slash);
        for (GameObject* top : pending.file->tops) {
            // The first top-level object with the name decides, even if the remainder is not found
            // below it and a later namesake has it. For "A/B/C", A is matched here and "B/C" is
            // looked up from it.
            if (top->Name() == first) {
                found = slash == std::string_view::npos ? top : top->Find(base.substr(slash + 1));
                break;
            }
        }
    }
    // Going up from a top-level object can end at the scratch object, which does not outlive the
    // build, so it counts as not found.
    if (!found || found == _scratch) {
        error = "no object at path \"" + path + "\"";
        return {};
    }
    if (!children) {
        return {found};
    }
    std::vector<GameObject*> below;
    for (const auto& child : found->Children()) {
        below.push_back(child.get());
    }
    return below;
}

}  // namespace engine
