/*
 * Builds the game's table registry once and finds factories in it by name, ignoring letter case.
 */
#include "config/TableRegistry.h"

#include <algorithm>
#include <cctype>

namespace zeph {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // A negative char passed to std::tolower is undefined behaviour, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const TableRegistry& TableRegistry::Game() {
    static const TableRegistry registry = [] {
        TableRegistry r;
        RegisterTableTypes(r);
        return r;
    }();
    return registry;
}

const TableRegistry::Factory* TableRegistry::FindIgnoringCase(std::string_view typeName) const {
    // The map orders its keys case-sensitively, so its own find would miss "herotbl"; every name
    // is compared instead.
    for (const auto& [name, factory] : _factories) {
        if (EqualsIgnoringCase(name, typeName)) {
            return &factory;
        }
    }
    return nullptr;
}

}  // namespace zeph
