/*
 * Keeps the table of component types that layouts can name, each with a factory and its bound
 * fields, and fills it with the engine's own types when a registry is constructed. Registration
 * goes through Add, which returns the entry whose fields a builder then appends to; the two Find
 * overloads look entries up by layout name or by C++ type. The name map owns the entries, and the
 * type map only points at them. The order of field declarations matters, because the layout loader
 * sets values in that order.
 */
#include "engine/layout/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/KeepOnLoad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// Fields every drawn component shares.
template <class T>
void GraphicFields(ComponentTypeBuilder<T> builder) {
    // The builder is passed by value but holds a pointer to the type's entry, so these fields land
    // in the same list, after the ones the caller declared.
    builder.Field("color", &T::color)
        .Field("grey", &T::grey)
        .Field("raycastTarget", &T::raycastTarget);
}

void RegisterEngineTypes(ComponentRegistry& registry) {
    GraphicFields(registry.Register<Image>("Image")
                      .Field("sprite", &Image::sprite)
                      .Field("fillAmount", &Image::fillAmount)
                      .Field("fillMethod", &Image::fillMethod)
                      .Field("preserveAspect", &Image::preserveAspect));
    GraphicFields(registry.Register<Text>("Text")
                      .Field("text", &Text::text)
                      .Field("fontSize", &Text::fontSize)
                      .Field("alignment", &Text::alignment)
                      .Field("wrap", &Text::wrap)
                      .Field("lineSpacing", &Text::lineSpacing));
    registry.Register<Button>("Button").Field("interactable", &Button::interactable);
    // minValue is passed on with the old maximum, then maxValue with the minimum the slider has by
    // then. Declaring value above them would set it against the old range.
    registry.Register<Slider>("Slider")
        .Field("interactable", &Slider::interactable)
        .Field("direction", &Slider::direction)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property<float>(
            "minValue", [](const Slider& s) { return s.MinValue(); },
            [](Slider& s, float v) { s.SetRange(v, s.MaxValue()); })
        .Property<float>(
            "maxValue", [](const Slider& s) { return s.MaxValue(); },
            [](Slider& s, float v) { s.SetRange(s.MinValue(), v); })
        .Property<float>(
            "value", [](const Slider& s) { return s.Value(); },
            [](Slider& s, float v) { s.SetValue(v, false); })
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
    registry.Register<Toggle>("Toggle")
        .Field("interactable", &Toggle::interactable)
        .Property<bool>(
            "isOn", [](const Toggle& t) { return t.IsOn(); },
            [](Toggle& t, bool on) { t.SetIsOn(on, false); })
        .Field("graphic", &Toggle::graphic);
    registry.Register<InputField>("InputField")
        .Field("interactable", &InputField::interactable)
        .Field("characterLimit", &InputField::characterLimit)
        .Property<std::string>(
            "text", [](const InputField& f) { return f.Content(); },
            [](InputField& f, const std::string& text) { f.SetContent(text, false); })
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
    registry.Register<ScrollRect>("ScrollRect")
        .Field("vertical", &ScrollRect::vertical)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport);
    registry.Register<RectMask>("RectMask");
    registry.Register<KeepOnLoad>("KeepOnLoad");
}

}  // namespace

// Constructed on the first call. RegisterEngineTypes must keep to the registry it is given:
// calling Shared() from there would re-enter this initialization, which is undefined.
ComponentRegistry& ComponentRegistry::Shared() {
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::ComponentRegistry() {
    RegisterEngineTypes(*this);
}

// A repeated name with the same type keeps its entry and address, so type pointers handed out
// earlier stay valid while the field list starts over.
ComponentType* ComponentRegistry::Add(std::string name, std::type_index type,
                                      std::function<std::unique_ptr<Component>()> create) {
    if (auto it = _byName.find(name); it != _byName.end()) {
        if (it->second->type != type) {
            Log::Error("Component type name '" + name + "' is already registered for another type");
            // Register gives the refused type's builder this entry to write to; emptying it keeps
            // bindings of earlier refusals from piling up.
            _discarded.fields.clear();
            return nullptr;
        }
        it->second->fields.clear();
        return it->second.get();
    }
    auto entry = std::make_unique<ComponentType>();
    entry->name = name;
    entry->type = type;
    entry->create = std::move(create);
    ComponentType* raw = entry.get();
    _byName.emplace(std::move(name), std::move(entry));
    // A type registered under a second name gets a second entry, and lookup by type then returns
    // the newer one.
    _byType[type] = raw;
    return raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
}

// Matches the exact type only: a class derived from a registered one is not found.
const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

}  // namespace engine
