#pragma once

#include "core/IRandomWeight.h"
#include "core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace zeph {

// Draws one of a fixed list of items with a chance proportional to its weight.
template <class T>
requires std::derived_from<T, IRandomWeight>
class RandomByWeight {
public:
    // Copies the items (in the given order) and sums their weights; negative weights count as 0.
    explicit RandomByWeight(std::vector<T> items) : _items(std::move(items)) {
        for (const T& item : _items) {
            _totalWeight += WeightOf(item);
        }
    }

    // One item drawn by weight with a fresh generator seeded from the system's cryptographic
    // source; see Random(generator).
    const T* Random() const {
        std::mt19937 generator(engine::Random::SecureUInt32());
        return Random(generator);
    }

    // One item drawn by weight with the given generator (a seeded one gives a repeatable
    // sequence); items of weight 0 are never drawn. When no item can be drawn the error is logged
    // and the first item returned; an empty list gives nullptr.
    const T* Random(std::mt19937& generator) const {
        if (_items.empty()) {
            LogBadWeights();
            return nullptr;
        }
        if (_totalWeight > 0) {
            std::uniform_int_distribution<std::int64_t> draw(0, _totalWeight - 1);
            std::int64_t remaining = draw(generator);
            for (const T& item : _items) {
                const std::int64_t weight = WeightOf(item);
                if (remaining < weight) {
                    return &item;
                }
                remaining -= weight;
            }
        }
        LogBadWeights();
        return &_items.front();
    }

    // The items in the given order.
    const std::vector<T>& Items() const { return _items; }
    // The sum of the weights at construction.
    std::int64_t TotalWeight() const { return _totalWeight; }

private:
    // The weight an item counts with (negative weights as 0).
    static std::int64_t WeightOf(const T& item) { return std::max(item.Weight(), 0); }

    // Logs that the weights allow no draw.
    static void LogBadWeights() {
        engine::Log::Error("权重随机配置有问题，请检查:" + TypeName::Of<T>());
    }

    std::vector<T> _items;          // own copies of the items, in the given order
    std::int64_t _totalWeight = 0;  // sum of the weights at construction
};

}  // namespace zeph
