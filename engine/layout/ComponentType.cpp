/*
 * Finds a type's field by exact name, scanning in declaration order; the first duplicate wins.
 */
#include "engine/layout/ComponentType.h"

namespace engine {

const FieldBinding* ComponentType::FindField(std::string_view fieldName) const {
    for (const FieldBinding& field : fields) {
        if (field.name == fieldName) {
            return &field;
        }
    }
    return nullptr;
}

}  // namespace engine
