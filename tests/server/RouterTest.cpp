// The router's refusals that come before any handler: text that is not UTF-8, in names or values.
#include <gtest/gtest.h>

#include <string>

#include "Router.h"
#include "Text.h"

namespace {

TEST(RouterTest, RefusesFieldsThatAreNotUtf8BeforeTheHandler) {
    struct Case {
        std::string name, value;
        int status;
    };
    const Case cases[] = {
        {"userName", "Jürgen 한국어 🐉", 200},
        {"userName", "x'); DROP TABLE users; --", 200},  // text like SQL is only text
        {"userName", "\xff\xfe", 400},
        {"userName", std::string("a\0b", 3), 400},
        {"userName", "\xc0\xaf", 400},          // an overlong '/'
        {"userName", "\xed\xa0\x80", 400},      // a surrogate
        {"userName", "\xf4\x90\x80\x80", 400},  // past U+10FFFF
        {"userName", "\xe2\x82", 400},          // cut short
        {"\xff", "x", 400},
    };
    backend::Router router;
    int calls = 0;
    router.Get("/x", [&](const backend::Request&) {
        ++calls;
        return backend::Response::Text(200, "ok");
    });
    int expectedCalls = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        backend::Request request;
        request.method = "GET";
        request.path = "/x";
        request.params.emplace(c.name, c.value);
        EXPECT_EQ(router.Dispatch(request).status, c.status);
        if (c.status == 200) ++expectedCalls;
    }
    EXPECT_EQ(calls, expectedCalls);
    EXPECT_EQ(backend::UrlDecode("a%2Bb+c%zz%4", true), "a+b c%zz%4");
    EXPECT_EQ(backend::UrlDecode("/a+b%20c", false), "/a+b c");
}

}  // namespace
