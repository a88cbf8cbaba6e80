/*
 * Counts up from 1 atomically, so calls from several threads get different numbers.
 */
#include "engine/render/TextureGeneration.h"

#include <atomic>

namespace engine {

std::uint64_t TextureGeneration::Next() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace engine
