/*
 * Checks the text form of an asset bundle in both directions. Bundles made by Write must come back
 * from Parse with the same names and bytes, and a hand-written text shows the layout: a header, a
 * name, entries with their size and hexadecimal bytes, and a closing "end" line. Malformed texts
 * must fail with a message that tells where reading stopped.
 */
#include "game/bundles/AssetBundle.h"

#include <gtest/gtest.h>

namespace {

TEST(AssetBundleTest, WrittenBundlesReadBackWithEveryByte) {
    std::string binary;
    // All 256 byte values go in, zero and newline among them, which a format that stored raw text
    // lines could not carry.
    for (int b = 0; b < 256; ++b) binary += static_cast<char>(b);
    const std::string text =
        AssetBundle::Write("_player", {{"knight", "{\"a\":1}"}, {"Sub/bin", binary}, {"empty", ""}});
    auto bundle = AssetBundle::Parse(text);
    ASSERT_TRUE(bundle.Ok()) << bundle.Message();
    EXPECT_EQ(bundle.Value().name(), "_player");
    EXPECT_EQ(bundle.Value().size(), 3u);
    ASSERT_NE(bundle.Value().LoadAsset("Sub/bin"), nullptr);
    EXPECT_EQ(*bundle.Value().LoadAsset("Sub/bin"), binary);
    EXPECT_EQ(*bundle.Value().LoadAsset("empty"), "");
    EXPECT_EQ(bundle.Value().LoadAsset("knight_Atlas"), nullptr);
    // Names come back in byte order and not in the order written, so the capital S sorts before e
    // and k.
    EXPECT_EQ(bundle.Value().AssetNames(), (std::vector<std::string>{"Sub/bin", "empty", "knight"}));
    // What the build's packing script writes reads the same (upper-case digits too).
    auto packed = AssetBundle::Parse("RAVUDE-BUNDLE 1\nname ui\nentry map_Atlas 2\nFF0a\nend\n");
    ASSERT_TRUE(packed.Ok()) << packed.Message();
    EXPECT_EQ(*packed.Value().LoadAsset("map_Atlas"), std::string("\xFF\x0A", 2));
}

TEST(AssetBundleTest, MalformedBundlesAreRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "line 0: not a content bundle"},
        {"PK\x03\x04\n", "line 1: not a content bundle"},
        {"RAVUDE-BUNDLE 1\n", "line 1: no bundle name"},
        {"RAVUDE-BUNDLE 1\nname ui\n", "the bundle ends without \"end\""},
        {"RAVUDE-BUNDLE 1\nname ui\nentry a 2\n00\nend\n", "line 4: the asset 'a' is not 2 bytes long"},
        {"RAVUDE-BUNDLE 1\nname ui\nentry a 1\nzz\nend\n", "line 4: the asset 'a' holds a bad digit"},
        {"RAVUDE-BUNDLE 1\nname ui\nentry a x\n\nend\n", "line 3: a bad entry size"},
        {"RAVUDE-BUNDLE 1\nname ui\nentry a 99999999999999999999999\n", "line 3: a bad entry size"},
        {"RAVUDE-BUNDLE 1\nname ui\nentry a 0\n\nentry a 0\n\nend\n", "line 5: the asset 'a' comes twice"},
        {"RAVUDE-BUNDLE 1\nname ui\nentry a 1\n", "the asset 'a' has no bytes"},
        {"RAVUDE-BUNDLE 1\nname ui\nstray\nend\n", "line 3: expected an entry"},
        {"RAVUDE-BUNDLE 1\nname ui\nend", "the bundle ends without \"end\""},
    };
    for (const Case& c : cases) {
        auto bundle = AssetBundle::Parse(c.text);
        ASSERT_FALSE(bundle.Ok()) << c.text;
        // Searching for the expected part leaves Parse free to put other words around it.
        EXPECT_NE(bundle.Message().find(c.message), std::string::npos) << bundle.Message();
    }
}

}  // namespace
