/*
 * Checks a folder cache that keeps bundle bytes under a web address and a version. The tests open
 * it on a fixture folder that TearDown deletes, so nothing stored by one test is found by the
 * next. Storing a new version under an address pushes out the old one, and a malformed version is
 * refused and not cached.
 */
#include "game/bundles/AssetBundleCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class AssetBundleCacheTest : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder); }
    // The process id keeps two runs at the same time from sharing, and deleting, one folder.
    fs::path folder = fs::temp_directory_path() / ("ravude-cache-test-" + std::to_string(::getpid()));
    const std::string address =
        "http://127.0.0.1:1/SaveDataUser.php?AssetBundle=1&platform=MacOS&path=../x&filename=ui";
    // One version is in lower case and the other in upper case, so both spellings of the digits
    // have to be accepted.
    const std::string v1 = "a339f3a2be85e9b4fa771bc2ff9a95c2";
    const std::string v2 = "1FB857827787415B03BC63D19BF088CE";
};

TEST_F(AssetBundleCacheTest, HoldsOneVersionPerAddress) {
    AssetBundleCache cache(folder);
    EXPECT_FALSE(cache.IsVersionCached(address, v1));
    ASSERT_TRUE(cache.Store(address, v1, "first").Ok());
    EXPECT_TRUE(cache.IsVersionCached(address, v1));
    EXPECT_EQ(cache.Read(address, v1).Value(), "first");
    EXPECT_FALSE(cache.IsVersionCached(address + "&other", v1));
    // A new version replaces the old one.
    ASSERT_TRUE(cache.Store(address, v2, "second").Ok());
    EXPECT_FALSE(cache.IsVersionCached(address, v1));
    EXPECT_TRUE(cache.IsVersionCached(address, v2));
    EXPECT_EQ(cache.Read(address, v2).Value(), "second");
    // The address never becomes part of a path.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().parent_path(), folder) << entry.path();
    cache.Remove(address, v2);
    EXPECT_FALSE(cache.IsVersionCached(address, v2));
    EXPECT_FALSE(cache.Read(address, v2).Ok());
}

TEST_F(AssetBundleCacheTest, VersionsAre32HexadecimalDigits) {
    AssetBundleCache cache(folder);
    // In turn: no digits, 31 digits, 33 digits, a letter beyond f, and a path.
    for (const char* bad : {"", "a339f3a2be85e9b4fa771bc2ff9a95c", "a339f3a2be85e9b4fa771bc2ff9a95c2f",
                            "g37ac5b08c7653b5f1d2d9c4238d7ba9", "../../../../../../../../etc/passwd"}) {
        EXPECT_FALSE(AssetBundleCache::IsVersion(bad)) << bad;
        EXPECT_FALSE(cache.Store(address, bad, "x").Ok()) << bad;
        EXPECT_FALSE(cache.IsVersionCached(address, bad)) << bad;
    }
}

}  // namespace
