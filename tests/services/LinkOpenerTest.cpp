/*
 * Runs a table of addresses through one LinkOpener, taken from an engine with a temporary data
 * folder, and checks each answer of Open. Only http and https addresses that name a host and hold
 * no space or line break pass; a leading space is refused, not trimmed.
 */
#include "services/LinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/TempDir.h"

namespace {

TEST(LinkOpener, OpensOnlyWebAddressesAndRecordsThemInOrder) {
    services::test::TempDir data;
    engine::EngineOptions o;
    o.contentDir = RAVUDE_TEST_CONTENT_DIR;
    o.dataDir = data.Path().string();
    engine::Engine engine(o);
    services::LinkOpener& links = engine.Module<services::LinkOpener>();
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.facebook.com/ravudelanes", true},
        {"http://example.org/a?b=c", true},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {" https://example.org", false},
    };
    // Collects the accepted addresses in table order, so the comparison after the loop also fails
    // when a refused address was recorded.
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<bool>(links.Open(c.url)), c.opened) << c.url;
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(links.opened(), expected);
}

}  // namespace
