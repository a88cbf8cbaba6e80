#pragma once

#include "engine/json/Json.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class ComponentRegistry;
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

    // Builds the layout stored as layouts/<name>.json under `parent`, its components bound but
    // not yet awake (the caller wakes and activates them). Returns the new top-level objects, or
    // an empty list with Errors() filled.
    std::vector<GameObject*> BuildFile(std::string_view name, GameObject& parent);
    // Same for a layout text; `source` names it in errors.
    std::vector<GameObject*> BuildText(std::string_view text, std::string_view source,
                                       GameObject& parent);
    // The errors of the last build.
    const std::vector<std::string>& Errors() const { return _errors; }

    // Builds a layout under a scratch object and throws the result away; returns the errors
    // (empty when it loads with every binding resolved).
    static std::vector<std::string> Check(std::string_view name, const ComponentRegistry& registry);

private:
    struct PendingRefs;
    struct File;
    bool BuildInto(std::string_view name, const Json& layout, GameObject& parent,
                   std::vector<GameObject*>& created);
    void BuildObject(const Json& node, GameObject& parent, File& file,
                     std::vector<GameObject*>& created);
    void ReadRect(const Json& rect, GameObject& object, const File& file);
    void AddComponentFrom(const Json& entry, std::string_view type, GameObject& object, File& file);
    void ResolveRefs();
    std::vector<GameObject*> ResolvePath(const PendingRefs& refs, const Json& path, bool list);
    void Error(const File& file, const GameObject* object, const std::string& message);

    const ComponentRegistry& _registry;
    std::vector<std::string> _errors;
    std::vector<std::unique_ptr<File>> _files;
    std::vector<PendingRefs> _pending;
    std::set<std::string> _including;  // include chain, to refuse cycles
};

}  // namespace engine
