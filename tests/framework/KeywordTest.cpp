/*
 * Checks how a slash-separated path is split into category and key, and how the config assets that
 * list such keys are found and loaded. The config tests differ only in their world: the game's own
 * content must provide the assets, while the fixture content has none.
 */
#include <gtest/gtest.h>

#include "framework/util/Keyword.h"
#include "framework/util/Keywords.h"
#include "framework/util/LocalizationKey.h"
#include "framework/util/LocalizationKeys.h"
#include "framework/util/ResourcePath.h"
#include "support/TestWorld.h"

using BrackwynGames::Inspector::Keyword;
using BrackwynGames::Inspector::Keywords;
using BrackwynGames::Util::ResourcePath;

namespace {

TEST(Keyword, OnlyTheLastSegmentIsTheKey) {
    struct Case {
        const char* path;
        const char* key;
        const char* category;
    } cases[] = {
        {"Attributes/hp", "hp", "Attributes"},
        {"hp", "hp", ""},
        {"", "", ""},
        {"A/B/attack speed", "attack speed", "A/B"},
        {"Attributes/", "", "Attributes"},
    };
    // The split is at the last slash: "A/B/attack speed" gives category "A/B", and "Attributes/"
    // leaves an empty key. The full path is kept unchanged.
    for (const Case& c : cases) {
        Keyword k(c.path);
        EXPECT_EQ(std::string(k), c.key) << c.path;
        EXPECT_EQ(k.category(), c.category) << c.path;
        EXPECT_EQ(k.fullPath(), c.path);
    }
    EXPECT_EQ(std::string(Keyword()), "");
    EXPECT_EQ(std::string(LocalizationKey("UIText/ok")), "ok");
}

TEST(Keywords, ConfigAssetsLoadFromTheContentFolder) {
    // The leading folder becomes lower case and the rest of the path keeps its case.
    EXPECT_EQ(ResourcePath::ToContent("Config/KeywordsConfig"), "config/KeywordsConfig");
    EXPECT_EQ(ResourcePath::ToContent("Emo/Emo_Sad"), "emo/Emo_Sad");
    TestWorld world;  // the game's own content
    auto* config = Keywords::Config();
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->keyWordCategories.empty());
    bool hasHp = false;
    for (auto& c : config->keyWordCategories)
        for (auto& k : c.keywords) hasHp = hasHp || k == "hp";
    EXPECT_TRUE(hasHp);
    EXPECT_EQ(Keywords::Config(), config);  // cached
    EXPECT_NE(LocalizationKeys::Config(), nullptr);
}

TEST(Keywords, AMissingConfigIsNoneAndTriedAgain) {
    TestWorld world(TestWorld::Fixtures("framework"));  // a content folder without config assets
    EXPECT_EQ(Keywords::Config(), nullptr);
    // The second call must also cope with the missing asset and give null again.
    EXPECT_EQ(Keywords::Config(), nullptr);
}

}  // namespace
