// Resource paths of the game and the content files they name; names taken from data stay in their folder.
#include <gtest/gtest.h>

#include "framework/util/ResourcePath.h"

namespace {

using BrackwynGames::Util::ResourcePath;

// Paths under known prefab folders get a folder of their own under units. The last two cases match
// no such folder: there the first segment is lowercased and the rest keeps its case, so
// "UIGP/systemWin" gives "uigp/systemWin".
TEST(ResourcePath, BattleFoldersMapToTheUnitFolders) {
    const struct {
        const char* path;
        const char* content;
    } cases[] = {
        {"BaseFramework/Prefabs/Ravude-Fixed/Hero_Simon", "units/heroes/Hero_Simon"},
        {"BaseFramework/Prefabs/Monsters_Story/Elite@ChoGiap", "units/monsters/story/Elite@ChoGiap"},
        {"BaseFramework/Prefabs/Pet/Sprout", "units/pets/Sprout"},
        {"BaseFramework/Prefabs/BossEvent/Boss_Zod", "units/bosses/event/Boss_Zod"},
        {"BaseFramework/Other/X", "baseframework/Other/X"},
        {"UIGP/systemWin", "uigp/systemWin"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResourcePath::ToContent(c.path), c.content) << c.path;
}

TEST(ResourcePath, JoinRefusesNamesThatLeaveTheFolder) {
    EXPECT_EQ(ResourcePath::Join("UIGP/", "systemWin"), "UIGP/systemWin");
    // The empty string is the refusal. One separator of either kind is enough for it, so "a/b" is
    // refused although it would stay below the folder.
    for (const char* bad : {"", "../secret", "a/b", "/etc/passwd", "a\\b", ".."})
        EXPECT_EQ(ResourcePath::Join("UIGP/", bad), "") << bad;
}

}  // namespace
