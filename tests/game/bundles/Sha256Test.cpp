/*
 * Compares Sha256 digests in two ways: Hex on whole strings against fixed values, then two Update
 * calls and a Finish on the 56-character message from the table. The pieces are checked by their
 * end bytes, 0x24 and 0xc1, which open and close that row's digest.
 */
#include "game/bundles/Sha256.h"

#include <gtest/gtest.h>

namespace {

TEST(Sha256Test, KnownDigests) {
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'x'), nullptr},  // padding fits one block
        {std::string(56, 'x'), nullptr},  // padding needs a second block
    };
    for (const Case& c : cases) {
        // A null digest marks a row where just the 64 hex digits are counted.
        if (!c.digest) {
            EXPECT_EQ(Sha256::Hex(c.input).size(), 64u);
            continue;
        }
        EXPECT_EQ(Sha256::Hex(c.input), c.digest) << c.input.substr(0, 20);
    }
    // Fed in pieces, the same digest.
    Sha256 pieces;
    pieces.Update("abcdbcdecdefdefgefghfghighijhijk");
    pieces.Update("ijkljklmklmnlmnomnopnopq");
    auto bytes = pieces.Finish();
    EXPECT_EQ(bytes[0], 0x24);
    EXPECT_EQ(bytes[31], 0xc1);
}

}  // namespace
