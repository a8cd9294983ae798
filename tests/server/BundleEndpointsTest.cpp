// GET and HEAD /SaveDataUser.php?AssetBundle=1: the content bundles, served from the bundle folder.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "backend/BackendServer.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a server over a small bundle folder: one bundle under a platform directory, and
// one file at the root of the folder that requests must not reach.
class BundleEndpointsTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("ravude-bundles-" + std::to_string(::getpid()));
        fs::create_directories(folder / "MacOS/Texture/ui");
        std::ofstream(folder / "MacOS/Texture/ui/ui", std::ios::binary) << bytes;
        // Lies inside the configured folder but outside the platform directories, as a real target
        // for the requests that try to climb out of one.
        std::ofstream(folder / "secret.txt") << "not a bundle";
        // The folder is read when the server starts.
        setenv("RAVUDE_BUNDLE_DIR", folder.c_str(), 1);
        ASSERT_TRUE(server.Start()) << server.LastError();
        // Taken back right after the start, so that servers started later in this process do not
        // pick up a folder that TearDown deletes.
        unsetenv("RAVUDE_BUNDLE_DIR");
    }
    void TearDown() override {
        // The server stops before its folder is removed, so no request can be reading a file that
        // is being deleted.
        server.Stop();
        fs::remove_all(folder);
    }
    // The query is added as written, without escaping here, so a test can send its own percent
    // escapes and malformed names.
    httplib::Result Get(const std::string& query) {
        httplib::Client client(server.Url());
        return client.Get("/SaveDataUser.php?" + query);
    }

    fs::path folder;
    // The length is given because the text contains a zero byte, which would otherwise end it: 16
    // bytes for the first line, 8 for the second, then the zero and 0xFF make 26. Those last two
    // bytes show up any handling of bundles as text.
    const std::string bytes = std::string("RAVUDE-BUNDLE 1\nname ui\n\0\xFF", 26);
    backend::BackendServer server;
};

TEST_F(BundleEndpointsTest, ServesABundleByPlatformPathAndFileName) {
    // The three parts are joined under the bundle folder, so this request reads
    // MacOS/Texture/ui/ui.
    auto reply = Get("AssetBundle=1&platform=MacOS&path=Texture/ui&filename=ui");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, bytes);
    EXPECT_EQ(reply->get_header_value("Content-Type"), "application/octet-stream");

    httplib::Client client(server.Url());
    auto head = client.Head("/SaveDataUser.php?AssetBundle=1&platform=MacOS&path=Texture/ui&filename=ui");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    // HEAD announces the full 26 bytes while sending no body, so a client can learn the size
    // before it downloads.
    EXPECT_EQ(head->get_header_value("Content-Length"), std::to_string(bytes.size()));
    EXPECT_TRUE(head->body.empty());
}

TEST_F(BundleEndpointsTest, RefusesAnythingButAPlainNameInsideTheFolder) {
    struct Case {
        const char* query;
        int status;
    };
    // A well-formed name without a file gives 404; a missing, wrong or unsafe part gives 400. The
    // escaped slashes matter: Texture/ui followed by three steps up from MacOS/Texture/ui would
    // land exactly on secret.txt. The escaped "/etc" matters too, since joining an absolute path
    // with std::filesystem discards the folder before it.
    const Case cases[] = {
        {"AssetBundle=1&platform=MacOS&path=Texture/ui&filename=bggp", 404},
        {"AssetBundle=1&platform=Android&path=Texture/ui&filename=ui", 404},
        {"AssetBundle=1&platform=MacOS&path=Texture/ui", 400},
        {"platform=MacOS&path=Texture/ui&filename=ui", 400},
        {"AssetBundle=2&platform=MacOS&path=Texture/ui&filename=ui", 400},
        {"AssetBundle=1&platform=..&path=.&filename=secret.txt", 400},
        {"AssetBundle=1&platform=MacOS&path=../..&filename=secret.txt", 400},
        {"AssetBundle=1&platform=MacOS&path=%2Fetc&filename=passwd", 400},
        {"AssetBundle=1&platform=MacOS&path=Texture//ui&filename=ui", 400},
        {"AssetBundle=1&platform=MacOS&path=Texture/ui&filename=..%2F..%2F..%2Fsecret.txt", 400},
        {"AssetBundle=1&platform=MacOS&path=Texture/ui&filename=.hidden", 400},
    };
    for (const Case& c : cases) {
        auto reply = Get(c.query);
        ASSERT_TRUE(reply) << c.query;
        EXPECT_EQ(reply->status, c.status) << c.query;
        EXPECT_EQ(reply->body, "0") << c.query;
    }
}

}  // namespace
