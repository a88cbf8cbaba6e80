/*
 * Checks how a sprite library is filled from JSON atlas descriptions and how it answers lookups by
 * name. The first test writes a temporary assets folder and loads it whole; the others hand the
 * JSON text straight to AddAtlas. Each test starts with a new library, and a LogCapture alive
 * during the calls under test records what they report, so failures are checked both by return
 * value and by log.
 */
#include "engine/log/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;
using engine::SpriteLibrary;

namespace {

constexpr const char* kHeroes = R"({"image": "heroes.png", "sprites": [
    {"name": "hero_1", "x": 0, "y": 0, "w": 128, "h": 128},
    {"name": "hero_2", "x": 128, "y": 0, "w": 128, "h": 96}]})";

// One good entry, one name already taken by kHeroes, one zero width and one without y, so after
// kHeroes this atlas adds a single sprite.
constexpr const char* kIcons = R"({"image": "icons.png", "sprites": [
    {"name": "icon_coin", "x": 0, "y": 0, "w": 64, "h": 64},
    {"name": "hero_1", "x": 64, "y": 0, "w": 64, "h": 64},
    {"name": "bad_size", "x": 0, "y": 0, "w": 0, "h": 64},
    {"name": "no_y", "x": 0, "w": 4, "h": 4}]})";

TEST(SpriteLibraryTest, LoadsEveryAtlasOfTheFolderAndFindsSpritesByName) {
    zeph_test::TempAssets assets;
    assets.Write("sprites/heroes.json", kHeroes);
    assets.Write("sprites/icons.json", kIcons);
    assets.Write("sprites/readme.txt", "not an atlas");

    LogCapture log;
    SpriteLibrary library;
    // Two sprites come from heroes and one from icons: the repeated hero_1 and the two broken
    // entries aren't counted, and the text file doesn't become an atlas.
    EXPECT_EQ(library.LoadFolder("sprites"), 3);
    ASSERT_EQ(library.Atlases().size(), 2u);
    EXPECT_EQ(library.Atlases()[0].imagePath, "sprites/heroes.png");
    EXPECT_EQ(library.Atlases()[1].name, "icons");

    const engine::Sprite* hero = library.Find("hero_2");
    ASSERT_NE(hero, nullptr);
    // The atlas field is an index into Atlases(), where heroes comes before icons.
    EXPECT_EQ(hero->atlas, 0);
    EXPECT_EQ(hero->x, 128);
    EXPECT_EQ(hero->w, 128);
    EXPECT_EQ(hero->h, 96);
    const engine::Sprite* coin = library.Find("icon_coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->atlas, 1);

    // The duplicate keeps the first atlas's sprite; broken entries are reported and skipped.
    EXPECT_EQ(library.Find("hero_1")->atlas, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hero_1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad_size"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no_y"));
    EXPECT_FALSE(library.Contains("bad_size"));
}

TEST(SpriteLibraryTest, MissingSpriteIsLoggedOncePerName) {
    SpriteLibrary library;
    ASSERT_TRUE(library.AddAtlas("heroes", kHeroes, "sprites"));
    LogCapture log;
    EXPECT_EQ(library.Find("hero_99"), nullptr);
    EXPECT_EQ(library.Find("hero_99"), nullptr);
    EXPECT_EQ(library.Find("hero_98"), nullptr);
    // Three failed lookups give two errors, because the second search for hero_99 stays silent.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hero_99"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "hero_98"));

    // An empty name means "no sprite" and is not an error.
    EXPECT_EQ(library.Find(""), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(SpriteLibraryTest, RejectsMalformedAtlasDescriptions) {
    const char* cases[] = {"not json", "[]", R"({"image": "a.png"})",
                           R"({"image": 3, "sprites": []})",
                           R"({"image": "a.png", "sprites": {}})"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        LogCapture log;
        SpriteLibrary library;
        EXPECT_FALSE(library.AddAtlas("broken", text, "sprites"));
        // Each bad description gives exactly one error and leaves no half-added atlas behind.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(library.Atlases().empty());
    }
}

}  // namespace
