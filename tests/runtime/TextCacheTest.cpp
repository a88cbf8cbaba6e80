/*
 * Checks that text textures are cached by key and dropped after enough frames without use, and
 * that font lookup goes through candidates in order. The cache tests share a fixture that builds a
 * fresh cache on the default font, so hit and miss counts start anew in each. The font lookup test
 * needs no cache and calls the locator directly.
 */
#include "engine/render/FontLocator.h"
#include "engine/render/TextCache.h"

#include <gtest/gtest.h>

using engine::LineAlign;
using engine::TextCache;
using engine::TextKey;

namespace {

class TextCacheTest : public testing::Test {
protected:
    void SetUp() override {
        auto font = engine::FontLocator::FindDefault();
        // A fatal failure here makes gtest skip the test body, so no test dereferences a null
        // cache.
        ASSERT_TRUE(font.has_value())
            << engine::FontLocator::MissingFontMessage(engine::FontLocator::DefaultCandidates());
        _cache = std::make_unique<TextCache>(*font);
    }

    std::unique_ptr<TextCache> _cache;
};

TEST_F(TextCacheTest, ReusesTheTextureOfAnEqualText) {
    const TextKey key{"金币 123", 32, 0, LineAlign::Left};
    const engine::TextTexture* first = _cache->Get(key);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, 0);
    EXPECT_GT(first->height, 0);
    EXPECT_EQ(_cache->Get(key), first);
    EXPECT_EQ(_cache->Misses(), 1);
    EXPECT_EQ(_cache->Hits(), 1);

    // Any difference in text, size, wrapping, alignment or colour is another texture.
    _cache->Get({"金币 124", 32, 0, LineAlign::Left});
    _cache->Get({"金币 123", 40, 0, LineAlign::Left});
    _cache->Get({"金币 123", 32, 60, LineAlign::Left});
    _cache->Get({"金币 123", 32, 60, LineAlign::Center});
    _cache->Get({"金币 123", 32, 60, LineAlign::Center, {255, 200, 0}});
    // One miss from the first request plus five from the variants above; the repeated request
    // added none.
    EXPECT_EQ(_cache->Misses(), 6);
    EXPECT_EQ(_cache->Size(), 6);
}

TEST_F(TextCacheTest, WrapsLongTextsIntoSeveralLines) {
    const std::string text = "这是一段很长的中文文字需要换行显示";
    const engine::TextTexture* oneLine = _cache->Get({text, 24, 0, LineAlign::Left});
    const engine::TextTexture* wrapped = _cache->Get({text, 24, 100, LineAlign::Left});
    // The first pointer is still read after the second Get, so adding an entry must leave earlier
    // textures in place.
    ASSERT_NE(oneLine, nullptr);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->width, 100);
    EXPECT_GE(wrapped->height, 3 * oneLine->height);
}

TEST_F(TextCacheTest, EmptyTextsHaveNoTexture) {
    EXPECT_EQ(_cache->Get({"", 24, 0, LineAlign::Left}), nullptr);
    // Size 0 gives no texture even for a non-empty text, and neither request may leave an entry
    // behind.
    EXPECT_EQ(_cache->Get({"a", 0, 0, LineAlign::Left}), nullptr);
    EXPECT_EQ(_cache->Size(), 0);
}

TEST_F(TextCacheTest, DropsTextsUnusedForSomeFrames) {
    _cache->Get({"kept", 20, 0, LineAlign::Left});
    _cache->Get({"dropped", 20, 0, LineAlign::Left});
    // Runs kKeepFrames + 1 times: "dropped" counts as used in the first frame, then goes unused
    // for kKeepFrames more.
    for (int frame = 0; frame <= TextCache::kKeepFrames; ++frame) {
        _cache->Get({"kept", 20, 0, LineAlign::Left});
        _cache->EndFrame();
    }
    EXPECT_EQ(_cache->Size(), 1);
    _cache->Get({"kept", 20, 0, LineAlign::Left});
    // One miss for each text; a third would mean "kept" had been dropped and rebuilt.
    EXPECT_EQ(_cache->Misses(), 2);
}

TEST(FontLocatorTest, TakesTheFirstExistingCandidateAndExplainsAMissingFont) {
    const std::vector<engine::FontFile> candidates{{"/nonexistent/a.ttc", 2},
                                                   {"/nonexistent/b.ttf", 0}};
    EXPECT_FALSE(engine::FontLocator::Find(candidates).has_value());
    const std::string message = engine::FontLocator::MissingFontMessage(candidates);
    EXPECT_NE(message.find("fonts-noto-cjk"), std::string::npos);
    EXPECT_NE(message.find("/nonexistent/b.ttf"), std::string::npos);

    auto withReal = candidates;
    // Placed last, so the search must pass both missing files; this needs the first default
    // candidate installed, not just a later one.
    withReal.push_back(engine::FontLocator::DefaultCandidates().front());
    auto found = engine::FontLocator::Find(withReal);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->path, engine::FontLocator::DefaultCandidates().front().path);
    EXPECT_EQ(found->faceIndex, 2);
}

}  // namespace
