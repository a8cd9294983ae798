/*
 * Exercises the stored form of integer and text arrays in both directions, together with the
 * Base64 layer under it. Nearly every array case follows one path: write to a temporary store,
 * look at the raw string under the plain key, then read the array back through the same class.
 * Refused input is judged by three things at once: the returned value, the message in the engine
 * log and the untouched stored string. The log is shared by the process, so a test that reads it
 * clears it first.
 */
#include "online/persistence/StoredArrays.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "online/persistence/Base64.h"
#include "online/persistence/PlainKeySpace.h"
#include "online/persistence/TestStore.h"
#include "services/PreferencesStore.h"

namespace {

using online_test::TestStore;

std::string Repeat(const std::string& unit, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += unit;
    return out;
}

// The first byte is 1 for an integer array, then four bytes follow for each value, lowest byte
// first. For {1, 2} the bytes are 01, 01 00 00 00, 02 00 00 00: nine bytes, hence twelve Base64
// characters without padding. An empty array still stores its type byte.
TEST(StoredArraysTest, IntegerArraysAreBase64OfATypeByteAndLittleEndianWords) {
    struct Case {
        std::vector<int> values;
        const char* stored;
    };
    const Case cases[] = {
        {{1, 2}, "AQEAAAACAAAA"},
        {{-1}, "Af////8="},
        {{}, "AQ=="},
        {{INT_MIN, INT_MAX}, "AQAAAID///9/"},
    };
    TestStore t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(StoredArrays::EncodeIntArray(c.values), c.stored);
        ASSERT_TRUE(StoredArrays::SetIntArray(t.store(), "levelHero", c.values));
        // The raw string is read under the plain key to pin the stored format itself; a round trip
        // alone would also pass if writer and reader changed together.
        EXPECT_EQ(t.store().GetString(PlainKeySpace::Key("levelHero")), c.stored);
        EXPECT_EQ(StoredArrays::GetIntArray(t.store(), "levelHero"), c.values);
    }
}

// The part before the separator is Base64 of the type byte 3 and one length byte per element; the
// part after it is the elements joined with nothing between them. {"ab", "c"} gives the bytes 03
// 02 01 and the text abc. The reader must split at the first bar, which Base64 cannot contain, so
// bars inside the elements do no harm.
TEST(StoredArraysTest, TextArraysCountEachElementInUtf16Units) {
    struct Case {
        std::vector<std::string> values;
        const char* stored;  // nullptr: only the round trip is checked
    };
    const std::string dragon = "\xF0\x9F\x90\x89";  // U+1F409, a surrogate pair in UTF-16
    const Case cases[] = {
        {{"ab", "c"}, "AwIB|abc"},
        {{""}, "AwA=|"},
        {{}, "Aw==|"},
        {{dragon}, "AwI=|\xF0\x9F\x90\x89"},
        {{"a|b", "||", ""}, "AwMCAA==|a|b||"},
        {{"caf\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC", "x" + dragon + "y"}, nullptr},
        {{Repeat("x", 255), Repeat(dragon, 127) + "z", Repeat("\xC3\xA9", 255)}, nullptr},
        {{"\xFF\xFE broken", "\xC3"}, nullptr},  // bytes that are not UTF-8 come back as they were
    };
    TestStore t;
    for (const Case& c : cases) {
        // An empty array has no first element to name the case by, so it gets a fixed label.
        SCOPED_TRACE(c.values.empty() ? std::string("(empty)") : c.values[0].substr(0, 10));
        ASSERT_TRUE(StoredArrays::SetStringArray(t.store(), "_listNewFriends", c.values));
        if (c.stored) {
            EXPECT_EQ(t.store().GetString(PlainKeySpace::Key("_listNewFriends")), c.stored);
        }
        EXPECT_EQ(StoredArrays::GetStringArray(t.store(), "_listNewFriends"), c.values);
    }
}

// Lengths are counted in UTF-16 units, not bytes or characters: a character above U+FFFF counts
// two, and each byte that is not part of valid UTF-8 counts one. That last rule gives every byte
// string a length, so broken text can still be stored and split again.
TEST(StoredArraysTest, Utf16LengthsOfTexts) {
    struct Case {
        std::string text;
        size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"ab", 2},
        {"\xC3\xA9", 1},                  // é
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2},  // two CJK characters
        {"\xF0\x9F\x90\x89", 2},          // one emoji, two units
        {"a\xF0\x9F\x98\x80"
         "b",
         4},
        {"\xFF", 1},          // a stray byte counts one unit
        {"\xE6\x97", 2},      // a cut sequence: two stray bytes
        {"\xED\xA0\x80", 3},  // an encoded surrogate is not a character
    };
    for (const Case& c : cases) EXPECT_EQ(StoredArrays::Utf16Length(c.text), c.units) << c.text;
}

// A length has to fit in one byte, so 255 units is the limit. 128 dragons are only 128 characters
// but 256 units, and are refused like 256 plain letters. The valid "ok" before the long text shows
// that one bad element refuses the whole array.
TEST(StoredArraysTest, ATextOfMoreThan255UnitsIsRefusedAndNothingIsWritten) {
    TestStore t;
    ASSERT_TRUE(StoredArrays::SetStringArray(t.store(), "_listNewFriends", {"kept"}));
    engine::Log::ClearRecent();
    const std::string dragon = "\xF0\x9F\x90\x89";
    for (const std::string& tooLong : {Repeat("x", 256), Repeat(dragon, 128)}) {
        EXPECT_FALSE(StoredArrays::SetStringArray(t.store(), "_listNewFriends", {"ok", tooLong}));
        EXPECT_EQ(StoredArrays::GetStringArray(t.store(), "_listNewFriends"),
                  std::vector<std::string>{"kept"});
        ASSERT_FALSE(engine::Log::Recent().empty());
        EXPECT_EQ(engine::Log::Recent().back(),
                  "error: Strings cannot be longer than 255 characters when setting _listNewFriends");
    }
}

// Each bad string is put straight into the store, past the encoder. The reader tells two failures
// apart: a value that cannot be parsed is corrupt, while a readable one with another type byte is
// not an array of the wanted kind.
TEST(StoredArraysTest, RejectedStoredValuesReadEmptyLogTheKeyAndStayAsTheyWere) {
    struct Case {
        bool textArray;
        const char* stored;
        const char* logged;
    };
    const Case cases[] = {
        {false, "", "Corrupt preference file for K"},
        {false, "AQEA", "Corrupt preference file for K"},  // 3 bytes: not 1 + 4n
        {false, "AA==", "K is not a Int32 array"},         // a float array of the format
        {false, "AAAAAAA=", "K is not a Int32 array"},
        {false, "not base64!", "Corrupt preference file for K"},
        {false, "AQ=", "Corrupt preference file for K"},
        {true, "abc", "Corrupt preference file for K"},  // no separator
        {true, "Aw|", "Corrupt preference file for K"},  // fewer than 4 units before it
        {true, "AQ==|x", "K is not a string array"},
        {true, "AwI=|a", "Corrupt preference file for K"},  // cut short after the separator
        {true, "AwIB|ab", "Corrupt preference file for K"},
        {true, "AwE=|\xF0\x9F\x90\x89", "Corrupt preference file for K"},  // a length inside a pair
        {true, "!!!!|", "Corrupt preference file for K"},
    };
    TestStore t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        t.store().SetString(PlainKeySpace::Key("K"), c.stored);
        engine::Log::ClearRecent();
        if (c.textArray)
            EXPECT_TRUE(StoredArrays::GetStringArray(t.store(), "K").empty());
        else
            EXPECT_TRUE(StoredArrays::GetIntArray(t.store(), "K").empty());
        // Exactly one message per read, so a reader that reports the same failure at two levels
        // fails here.
        ASSERT_EQ(engine::Log::Recent().size(), 1u);
        EXPECT_EQ(engine::Log::Recent().back(), std::string("error: ") + c.logged);
        EXPECT_EQ(t.store().GetString(PlainKeySpace::Key("K")), c.stored);
    }
    // Units after the last element are ignored.
    t.store().SetString(PlainKeySpace::Key("K"), "AwIB|abcdef");
    EXPECT_EQ(StoredArrays::GetStringArray(t.store(), "K"), (std::vector<std::string>{"ab", "c"}));
}

// A missing key is the normal state of a new profile, so unlike a corrupt value it must not leave
// an error in the log.
TEST(StoredArraysTest, AKeyNeverWrittenReadsEmptyWithNothingLogged) {
    TestStore t;
    engine::Log::ClearRecent();
    EXPECT_TRUE(StoredArrays::GetIntArray(t.store(), "levelHero").empty());
    EXPECT_TRUE(StoredArrays::GetStringArray(t.store(), "_listNewFriends").empty());
    EXPECT_TRUE(engine::Log::Recent().empty());
}

// Both writes use the name isLogin, yet neither overwrites the other, because the array goes under
// the key built by PlainKeySpace.
TEST(StoredArraysTest, ArraysLiveInThePlainKeySpaceApartFromProfileKeys) {
    TestStore t;
    t.store().SetInt("isLogin", 2);  // the profile's sign-in kind
    StoredArrays::SetIntArray(t.store(), "isLogin", {1});
    EXPECT_EQ(t.store().GetInt("isLogin"), 2);
    EXPECT_EQ(StoredArrays::GetIntArray(t.store(), "isLogin"), std::vector<int>{1});
}

// Decoding is strict, so each byte string has a single accepted spelling. "Zg==" is the byte f
// with four zero bits left over; "Zh==" would give the same byte but leaves 0001, and is refused.
// Line breaks and the URL alphabet's dash are refused too.
TEST(Base64Test, DecodesOnlyWellFormedText) {
    struct Case {
        const char* text;
        bool ok;
        std::string bytes;
    };
    const Case cases[] = {
        {"", true, ""},
        {"Zg==", true, "f"},
        {"Zm8=", true, "fo"},
        {"Zm9v", true, "foo"},
        {"+/+/", true, "\xFB\xFF\xBF"},
        {"Zh==", false, ""},  // stray bits before the padding
        {"Zg=", false, ""},
        {"Z===", false, ""},
        {"Zg=a", false, ""},
        {"Zm9v\n", false, ""},
        {"Zm-v", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto decoded = Base64::Decode(c.text);
        ASSERT_EQ(decoded.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.bytes);
            // Encoding the decoded bytes must give back the very same text.
            EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        }
    }
}

}  // namespace
