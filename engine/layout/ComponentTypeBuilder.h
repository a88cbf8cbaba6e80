#pragma once

#include "engine/layout/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vec2Json.h"
#include "engine/ui/ColorJson.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Declares the fields of a registered component type T (see ComponentRegistry). The kind of a
// field follows from its C++ type: GameObject*, RectTransform* and pointers to components are
// references to scene objects, std::vector of those are reference lists, anything else is a value
// read from JSON (numbers, texts, bools, vectors [x, y], colours "#RRGGBBAA", enums); an integer
// that does not fit its field is an error, as in records.
template <class T>
class ComponentTypeBuilder {
public:
    // Declares fields on `type`.
    explicit ComponentTypeBuilder(ComponentType& type) : _type(&type) {}

    // Declares a field under a name (a member of T or of one of its bases).
    template <class M, class Owner>
    ComponentTypeBuilder& Field(std::string name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "the field must belong to the component type");
        FieldBinding binding;
        binding.name = std::move(name);
        if constexpr (IsVector<M>::value && IsReference<typename IsVector<M>::Element>()) {
            using P = typename IsVector<M>::Element;
            binding.kind = FieldBinding::Kind::ReferenceList;
            binding.setTargets = [member](Component& c, const std::vector<GameObject*>& targets) {
                std::vector<P> resolved;
                for (GameObject* target : targets) {
                    P pointer = nullptr;
                    if (std::string error = Resolve(target, pointer); !error.empty()) {
                        return error;
                    }
                    resolved.push_back(pointer);
                }
                static_cast<T&>(c).*member = std::move(resolved);
                return std::string();
            };
            binding.getTargets = [member](const Component& c) {
                std::vector<GameObject*> targets;
                for (P pointer : static_cast<const T&>(c).*member) {
                    targets.push_back(ObjectOf(pointer));
                }
                return targets;
            };
        } else if constexpr (IsReference<M>()) {
            binding.kind = FieldBinding::Kind::Reference;
            binding.setTargets = [member](Component& c, const std::vector<GameObject*>& targets) {
                M pointer = nullptr;
                std::string error = targets.size() == 1 ? Resolve(targets[0], pointer)
                                                        : std::string("needs exactly one object");
                if (error.empty()) {
                    static_cast<T&>(c).*member = pointer;
                }
                return error;
            };
            binding.getTargets = [member](const Component& c) {
                return std::vector<GameObject*>{ObjectOf(static_cast<const T&>(c).*member)};
            };
        } else {
            binding.kind = FieldBinding::Kind::Value;
            binding.setValue = [member](Component& c, const Json& value) {
                try {
                    M read{};
                    ReadJsonValue(value, read);
                    static_cast<T&>(c).*member = std::move(read);
                    return std::string();
                } catch (const JsonError& e) {
                    return std::string(e.what());
                }
            };
            binding.copyValue = [member](const Component& from, Component& to) {
                static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
            };
        }
        _type->fields.push_back(std::move(binding));
        return *this;
    }

    // Declares a value reached through a getter and a setter (for state kept private).
    template <class V, class Get, class Set>
    ComponentTypeBuilder& Property(std::string name, Get get, Set set) {
        FieldBinding binding;
        binding.name = std::move(name);
        binding.kind = FieldBinding::Kind::Value;
        binding.setValue = [set](Component& c, const Json& value) {
            try {
                V read{};
                ReadJsonValue(value, read);
                set(static_cast<T&>(c), std::move(read));
                return std::string();
            } catch (const JsonError& e) {
                return std::string(e.what());
            }
        };
        binding.copyValue = [get, set](const Component& from, Component& to) {
            set(static_cast<T&>(to), static_cast<V>(get(static_cast<const T&>(from))));
        };
        _type->fields.push_back(std::move(binding));
        return *this;
    }

private:
    // Tells a std::vector (and its element type) from other types.
    template <class V>
    struct IsVector : std::false_type {
        using Element = void;
    };
    template <class E>
    struct IsVector<std::vector<E>> : std::true_type {
        using Element = E;
    };

    // True for the pointer types a reference field may have.
    template <class P>
    static constexpr bool IsReference() {
        if constexpr (std::is_pointer_v<P>) {
            using U = std::remove_cv_t<std::remove_pointer_t<P>>;
            return std::is_same_v<U, GameObject> || std::is_same_v<U, RectTransform> ||
                   std::is_polymorphic_v<U>;
        }
        return false;
    }

    // Points `out` at the target object, its placement or its component of the pointed type.
    template <class P>
    static std::string Resolve(GameObject* target, P& out) {
        using U = std::remove_cv_t<std::remove_pointer_t<P>>;
        if (!target) {
            out = nullptr;
            return {};
        }
        if constexpr (std::is_same_v<U, GameObject>) {
            out = target;
        } else if constexpr (std::is_same_v<U, RectTransform>) {
            out = &target->Transform();
        } else {
            out = target->GetComponent<U>();
            if (!out) {
                return "object '" + target->Path() + "' has no component of the field's type";
            }
        }
        return {};
    }

    // The object a reference points into (nullptr for none).
    template <class P>
    static GameObject* ObjectOf(P pointer) {
        using U = std::remove_cv_t<std::remove_pointer_t<P>>;
        if (!pointer) {
            return nullptr;
        }
        if constexpr (std::is_same_v<U, GameObject>) {
            return const_cast<GameObject*>(pointer);
        } else if constexpr (std::is_same_v<U, RectTransform>) {
            return &pointer->Owner();
        } else {
            const auto* component = dynamic_cast<const Component*>(pointer);
            return component ? &component->Object() : nullptr;
        }
    }

    ComponentType* _type;  // the type being declared
};

}  // namespace engine
