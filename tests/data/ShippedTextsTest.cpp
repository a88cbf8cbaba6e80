/*
 * Checks the two shipped text files, normal and audit, against the lists in RequiredTexts.h. The
 * fixture reads the file named by the parameter into a dictionary, and two tests look up keys
 * there: required texts need the right placeholders, and money sources need a label with an icon.
 * The last test instead reads the hero table and checks its words against fixed sets.
 */
#include "RequiredTexts.h"
#include "config/ByteReader.h"
#include "config/tables/HeroTbl.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <unordered_map>

namespace zeph {
namespace {

using test::kMoneySources;
using test::kRequiredTexts;

// The argument numbers a text uses ({0} -> 0).
std::set<int> Placeholders(const std::string& text) {
    // Static, so the pattern is compiled once and not again for each text.
    static const std::regex kPlaceholder(R"(\{(\d+)\})");
    std::set<int> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
         it != std::sregex_iterator(); ++it) {
        // Group 1 is the number without its braces; the set holds a repeated {0} once.
        found.insert(std::stoi((*it)[1].str()));
    }
    return found;
}

class ShippedTextsTest : public testing::TestWithParam<const char*> {
protected:
    // The base class is built first, so GetParam() can already be used here.
    ShippedTextsTest() : _texts(ByteReader::FromResource(GetParam()).ReadDictionary()) {}

    const std::unordered_map<std::string, std::string>& Texts() const { return _texts; }

private:
    std::unordered_map<std::string, std::string> _texts;
};

TEST_P(ShippedTextsTest, EveryKeyHasATextWithItsPlaceholders) {
    for (const auto& [key, placeholders] : kRequiredTexts) {
        SCOPED_TRACE(key);
        const auto found = Texts().find(key);
        ASSERT_NE(found, Texts().end());
        std::set<int> expected;
        // A count of 2 stands for {0} and {1}. The sets must be equal, so a surplus placeholder
        // fails just as a missing one does.
        for (int i = 0; i < placeholders; ++i) {
            expected.insert(i);
        }
        EXPECT_EQ(Placeholders(found->second), expected) << found->second;
    }
}

TEST_P(ShippedTextsTest, EveryMoneySourceHasATextAndAnIcon) {
    for (int source = 1; source <= kMoneySources; ++source) {
        const auto found = Texts().find("redRecord_" + std::to_string(source));
        ASSERT_NE(found, Texts().end()) << source;
        // The text is split at its first comma: "Gift,icon_gift" has it at 4, which leaves the
        // label "Gift" and the rest "icon_gift". A space after the comma would fail the icon
        // check.
        const std::size_t comma = found->second.find(',');
        ASSERT_NE(comma, std::string::npos) << found->second;
        EXPECT_GT(comma, 0u);
        EXPECT_TRUE(found->second.substr(comma + 1).starts_with("icon_")) << found->second;
    }
}

TEST_P(ShippedTextsTest, HandbookWordsOfTheHeroesHaveTheirOwnTexts) {
    // The handbook picks its line by these words; anything else falls back to a default key.
    const std::set<std::string> damage = {"物攻", "魔攻", "普攻", "神攻"};
    const std::set<std::string> critical = {"爆伤几率", "暴击几率", "增伤几率", "狂暴几率"};
    HeroTbl heroes;
    heroes.ReadList(engine::Json::parse(*engine::Resources::LoadText("Config/Hero.json")));
    for (const HeroConfig& hero : heroes.list) {
        // The words are compared whole, so a stray space in the table would fail too.
        EXPECT_TRUE(damage.contains(hero.HurtInformation)) << hero.Level;
        EXPECT_TRUE(critical.contains(hero.CriticalStrike)) << hero.Level;
    }
}

INSTANTIATE_TEST_SUITE_P(BothTexts, ShippedTextsTest,
                         testing::Values("Config/zhhans.txt", "Config/zhhans_audit.txt"),
                         [](const auto& testCase) {
                             return std::string(testCase.param) == "Config/zhhans.txt" ? "Normal"
                                                                                       : "Audit";
                         });

}  // namespace
}  // namespace zeph
