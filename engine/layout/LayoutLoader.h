#pragma once

#include "engine/json/Json.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class ComponentRegistry;
class Game;
class GameObject;

// Builds object trees from layout files (assets/layouts/<name>.json). A layout is
//   {"objects": [ <object>, ... ]}
// and an object is
//   {"name": "Buy", "tag": "", "active": true,
//    "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5],
//             "position": [0, 120], "size": [200, 80], "scale": [1, 1], "rotation": 0},
//    "image": {"sprite": "btn_buy", "color": "#FFFFFFFF"},      // shortcut for type "Image"
//    "text": {"text": "...", "fontSize": 30}, "button": {},      // likewise Text, Button,
//    "slider", "toggle", "input", "scroll", "mask"               // Slider, Toggle, InputField,
//                                                                // ScrollRect, RectMask
//    "components": [{"type": "PackageGrid", "fields": {"x": 1}, "refs": {"BuyBtn": "Canvas/Buy"}}],
//    "children": [ <object>, ... ]}
// or {"include": "<layout name>"}, which puts that layout's objects here. Every member is
// optional except "name". Shortcuts take "fields" members directly plus an optional "refs".
// "size" is sizeDelta (the size itself when anchorMin equals anchorMax); "anchor" sets both
// anchors to one point.
//
// References name objects by path: "A/B/C" from the top-level objects of the file the reference
// is written in, "./x" or "../x" (and "." itself) from the object carrying the component, and
// "A/B/*" (lists only) for every child of A/B in sibling order.
//
// Anything wrong is an error naming the file and object: unknown member, type or field, a value
// that does not fit, a reference that resolves to nothing or to an object without the needed
// component. A layout with errors builds nothing.
class LayoutLoader {
public:
    // Builds with the component types of `registry`.
    explicit LayoutLoader(const ComponentRegistry& registry);
    ~LayoutLoader();
    LayoutLoader(const LayoutLoader&) = delete;
    LayoutLoader& operator=(const LayoutLoader&) = delete;

    // Builds the layout stored as layouts/<name>.json under `parent`, its components bound but
    // not yet awake (the caller wakes and activates them). Returns the new top-level objects; on
    // any error nothing is added and Errors() tells why.
    std::vector<GameObject*> BuildFile(std::string_view name, GameObject& parent);
    // Same for a layout text; `source` names it in errors.
    std::vector<GameObject*> BuildText(std::string_view text, std::string_view source,
                                       GameObject& parent);
    // Builds layouts/<name>.json into a scratch object of `game` and throws it away: true when it
    // loads with every binding resolved, else Errors() tells why.
    bool CheckFile(std::string_view name, Game& game);
    // The errors of the last build, each naming the file and object.
    const std::vector<std::string>& Errors() const { return _errors; }
    // The resource path of a layout: layouts/<name>.json.
    static std::string FilePath(std::string_view name);

private:
    // One layout file being built: its name and top-level objects.
    struct File;
    // The references of one component, resolved once everything is built.
    struct PendingRefs;
    // Parses a layout text and checks its outer shape.
    std::optional<Json> ReadLayout(std::string_view name, std::string_view text);
    // Checks a parsed layout's outer shape; false (an error noted) when it has no "objects".
    bool CheckLayout(std::string_view name, const Json& layout);
    // Forgets the state of the last build.
    void Reset();
    // Builds a parsed layout (nullopt: one that did not read, its errors noted) under `parent`.
    std::vector<GameObject*> BuildParsed(std::optional<Json> layout, std::string_view source,
                                         GameObject& parent);
    // Builds a parsed layout's objects under `parent`; returns its top-level objects.
    std::vector<GameObject*> BuildLayout(const Json& layout, const std::string& source,
                                         GameObject& parent);
    // Builds one object (or include) with its components and children.
    void BuildObject(const Json& node, GameObject& parent, File& file, bool top);
    // Builds the objects of an included layout.
    void Include(const Json& node, GameObject& parent, File& file, bool top);
    // Reads an object's "rect".
    void ReadRect(const Json& rect, GameObject& object, const File& file);
    // Adds one component with its values; its references wait in _pending.
    void AddComponentFrom(const Json& fields, const Json* refs, std::string_view typeName,
                          GameObject& object, File& file);
    // Binds every pending reference.
    void ResolveRefs();
    // The objects a reference path names; `error` tells why when none.
    std::vector<GameObject*> ResolvePath(const PendingRefs& pending, const std::string& path,
                                         bool list, std::string& error) const;
    // Records an error naming the file and the object.
    void Error(const std::string& source, const GameObject* object, const std::string& message);

    const ComponentRegistry& _registry;         // the known component types
    GameObject* _scratch = nullptr;             // the object builds hang under until they succeed
    std::vector<std::string> _errors;           // errors of the last build
    std::vector<std::unique_ptr<File>> _files;  // files of the build in progress
    std::vector<PendingRefs> _pending;          // references still to bind
    std::set<std::string, std::less<>> _including;  // include chain, to refuse cycles
};

}  // namespace engine
