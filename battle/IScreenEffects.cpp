/*
 * Reads the service slot afresh on each call, caching nothing.
 */
#include "battle/IScreenEffects.h"

#include "core/ServiceSlot.h"

namespace zeph {

IScreenEffects* IScreenEffects::Current() {
    return ServiceSlot<IScreenEffects>::Get();
}

}  // namespace zeph
