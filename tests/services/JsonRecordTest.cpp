/*
 * Checks how records turn into JSON text and back. A record lists its fields once, in Fields, and
 * the same list drives both writing and reading, so the order of its calls is the order of the
 * keys. Many tests change a default Hero, write or read it and compare the whole text, since the
 * record types have no equality of their own. Where the exact form matters, the JSON library
 * builds the same document and its output serves as the expected text. Reading is all or nothing:
 * text with a fault leaves the record as it was.
 */
#include "services/JsonRecord.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Ref.h"

namespace services {
namespace {

enum class Rarity { Common = 0, Rare = 2 };

struct Gem {
    int id = 1;
    std::string name = "ruby";
    std::vector<int> levels;
    // The visitor gets each key with the member itself, so reading can assign through the same
    // calls that writing uses.
    void Fields(engine::FieldVisitor& f) {
        f("id", id);
        f("name", name);
        f("levels", levels);
    }
};

// Holds one field of each kind the tests cover. A new field or a changed default must also go into
// kDefaultHeroJson.
struct Hero {
    int hp = 100;
    float speed = 1.5f;
    bool alive = true;
    std::string title = "Knight";
    int64_t gold = 0;
    double ratio = 0.25;
    Rarity rarity = Rarity::Common;
    engine::Vector2 pos{1, 2};
    engine::Vector3 dir{0, 0, 1};
    engine::Color tint{1, 0.5f, 0, 1};
    engine::Ref<engine::Object> target;
    std::vector<engine::Ref<engine::Object>> allies;
    Gem main;
    std::vector<Gem> gems;
    std::vector<std::string> tags;
    void Fields(engine::FieldVisitor& f) {
        f("hp", hp);
        f("speed", speed);
        f("alive", alive);
        f("title", title);
        f("gold", gold);
        f("ratio", ratio);
        f("rarity", rarity);
        f("pos", pos);
        f("dir", dir);
        f("tint", tint);
        // References are visited like other fields, yet leave no key in the text and are skipped
        // when read.
        f("target", target);
        f("allies", allies);
        f("main", main);
        f("gems", gems);
        f("tags", tags);
    }
};

// Also the base document of the library comparison, which overwrites single keys in it. Floats
// with a whole value show a .0 and integers do not; target and allies are absent.
constexpr const char* kDefaultHeroJson =
    R"({"hp":100,"speed":1.5,"alive":true,"title":"Knight","gold":0,"ratio":0.25,"rarity":0,)"
    R"("pos":{"x":1.0,"y":2.0},"dir":{"x":0.0,"y":0.0,"z":1.0},"tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},)"
    R"("main":{"id":1,"name":"ruby","levels":[]},"gems":[],"tags":[]})";

TEST(JsonRecord, WritesEveryFieldInDeclarationOrderWithoutReferences) {
    Hero hero;
    EXPECT_EQ(JsonRecord::ToJson(hero), kDefaultHeroJson);
}

TEST(JsonRecord, EveryKindOfFieldReadsBackAsWritten) {
    Hero hero;
    hero.hp = -7;
    hero.speed = 0.1f;
    hero.alive = false;
    hero.title = "Größe \"quoted\" \\ \n 日本";
    hero.gold = INT64_MIN;
    hero.ratio = 1.0 / 3.0;
    hero.rarity = Rarity::Rare;
    hero.pos = {-0.5f, 1e-7f};
    hero.dir = {FLT_MAX, FLT_TRUE_MIN, -0.0f};
    hero.tint = {0.2f, 0.4f, 0.6f, 0.8f};
    hero.main = {9, "opal", {1, 2, 3}};
    hero.gems = {{2, "a", {}}, {3, "b", {7}}};
    hero.tags = {"x", ""};
    const std::string text = JsonRecord::ToJson(hero);
    EXPECT_NE(text.find(R"("speed":0.1,)"), std::string::npos) << text;

    Hero read;
    ASSERT_TRUE(JsonRecord::FromJson(text, read).Ok());
    EXPECT_EQ(read.hp, -7);
    EXPECT_EQ(read.speed, 0.1f);
    EXPECT_FALSE(read.alive);
    EXPECT_EQ(read.title, hero.title);
    EXPECT_EQ(read.gold, INT64_MIN);
    EXPECT_EQ(read.ratio, 1.0 / 3.0);
    EXPECT_EQ(read.rarity, Rarity::Rare);
    EXPECT_EQ(read.pos, hero.pos);
    EXPECT_EQ(read.dir.x, FLT_MAX);
    EXPECT_EQ(read.dir.y, FLT_TRUE_MIN);
    // -0.0f equals 0.0f, so only the sign bit can tell them apart.
    EXPECT_TRUE(std::signbit(read.dir.z));
    EXPECT_EQ(read.tint, hero.tint);
    EXPECT_EQ(read.main.levels, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(read.gems.size(), 2u);
    EXPECT_EQ(read.gems[1].name, "b");
    EXPECT_EQ(read.gems[1].levels, std::vector<int>{7});
    EXPECT_EQ(read.tags, hero.tags);
    // Writing the copy again also covers the members not compared one by one, such as gems[0].
    EXPECT_EQ(JsonRecord::ToJson(read), text);
}

TEST(JsonRecord, FloatsAreWrittenShortestAndReadBackExactly) {
    // Includes 2^24, the end of the range where floats hold every whole number, the largest and
    // the smallest normal float, and 1e-45f, which rounds to the smallest subnormal.
    const float values[] = {0.1f,   1.0f / 3.0f, 16777216.0f, 3.4028235e38f, 1.17549435e-38f,
                            1e-45f, 123456.79f};
    for (float v : values) {
        Hero hero;
        hero.speed = v;
        Hero read;
        ASSERT_TRUE(JsonRecord::FromJson(JsonRecord::ToJson(hero), read).Ok());
        EXPECT_EQ(read.speed, v);
    }
    Hero hero;
    hero.speed = 1.0f / 3.0f;
    // Widened to double first, the same value would print as 0.3333333432674408.
    EXPECT_NE(JsonRecord::ToJson(hero).find(R"("speed":0.33333334,)"), std::string::npos);
}

// The text is byte for byte what the JSON library writes for the same document: its number forms (a
// whole double as 3.0, exponents past 1e15 and below 1e-4, negative zero) and its escapes (control
// characters, quotes, backslashes, bytes that are not UTF-8).
TEST(JsonRecord, TheTextIsTheJsonLibrarysOwnForTheSameDocument) {
    using Ordered = nlohmann::ordered_json;
    // A float goes in as the double of its shortest decimal.
    auto floatAsDouble = [](float f) -> Ordered {
        if (!std::isfinite(f)) return nullptr;
        // 0.1f becomes the text 0.1 and then the double 0.1; a plain cast would give
        // 0.10000000149011612 and a different document. to_chars writes no terminator, so its end
        // pointer bounds the parse.
        char text[64];
        auto end = std::to_chars(text, text + sizeof text, f).ptr;
        double d = 0;
        std::from_chars(text, end, d);
        return d;
    };
    const float floats[] = {
        0.0f,  -0.0f,      3.0f,        1e15f,        1e16f,   1e-4f,
        1e-5f, 123456.79f, -1.5e-38f,   FLT_TRUE_MIN, FLT_MAX, std::numeric_limits<float>::infinity(),
        1.0f,  -3.0f,      16777215.0f, 16777216.0f,  0.5f};
    const double doubles[] = {
        0.1 + 0.2, 1e15,   1e16,    1e-4,      1e-5,
        -0.0,      5e-324, DBL_MAX, 2.0 / 3.0, std::numeric_limits<double>::quiet_NaN()};
    // The last four are not valid UTF-8: a byte that never occurs in it, a sequence cut at the
    // end, one cut before a space, and an encoded surrogate half.
    const char* texts[] = {"",
                           "plain",
                           "tab\there",
                           "nl\n cr\r bs\b ff\f",
                           "\x01\x1f\x7f",
                           "\"q\" \\ /",
                           "Größe 日本 \xF0\x9F\x90\x89",
                           "\xFF",
                           "cut \xC3",
                           "cut \xE2\x82 on",
                           "\xED\xA0\x80"};
    for (float f : floats)
        for (double d : doubles) {
            Hero hero;
            hero.speed = f;
            hero.ratio = d;
            hero.pos = {f, -f};
            hero.gems = {{7, "x", {INT32_MIN, INT32_MAX}}};
            hero.gold = INT64_MAX;
            // Starting from the default document keeps the key order, because assigning to an
            // existing key of an ordered object leaves it in its place.
            Ordered expected = Ordered::parse(kDefaultHeroJson);
            expected["speed"] = floatAsDouble(f);
            expected["ratio"] = std::isfinite(d) ? Ordered(d) : Ordered(nullptr);
            expected["pos"] = Ordered{{"x", floatAsDouble(f)}, {"y", floatAsDouble(-f)}};
            expected["gems"] =
                Ordered::array({Ordered{{"id", 7}, {"name", "x"}, {"levels", {INT32_MIN, INT32_MAX}}}});
            expected["gold"] = INT64_MAX;
            EXPECT_EQ(JsonRecord::ToJson(hero),
                      expected.dump(-1, ' ', false, Ordered::error_handler_t::replace))
                << f << " " << d;
        }
    for (const char* text : texts) {
        Hero hero;
        hero.title = text;
        hero.tags = {text, "x"};
        Ordered expected = Ordered::parse(kDefaultHeroJson);
        expected["title"] = text;
        expected["tags"] = {text, "x"};
        // The replace handler puts U+FFFD for bad bytes; with the library's default handler dump
        // would throw on them.
        EXPECT_EQ(JsonRecord::ToJson(hero), expected.dump(-1, ' ', false, Ordered::error_handler_t::replace))
            << text;
    }
}

// A record whose keys depend on its values: one only some items have, and one made at run time in the
// same buffer for every item.
struct Shifting {
    int kind = 0;
    void Fields(engine::FieldVisitor& f) {
        // Static, so the key's address is the same for all items while its text changes: a key
        // must be told by its characters, not by its pointer.
        static char made[16];
        f("kind", kind);
        if (kind % 2 == 1) f("odd", kind);
        // For kind 3 the key is k3; for kind 4 it is k"4, whose quote must come out escaped.
        std::snprintf(made, sizeof made, kind == 4 ? "k\"%d" : "k%d", kind);
        f(made, kind);
        f("last", kind);
    }
};

TEST(JsonRecord, ItemsOfOneListMayDifferInTheirKeys) {
    using Ordered = nlohmann::ordered_json;
    // The lists let a key appear, vanish and come back, and let equal items stand next to
    // different ones; a list of one and an empty list close the row.
    const std::vector<std::vector<int>> lists = {{0, 1, 0, 1}, {1, 0, 0}, {2, 2, 3, 2}, {4, 0, 4}, {0, 0, 0},
                                                 {3},          {}};
    for (const auto& kinds : lists) {
        std::vector<Shifting> items;
        Ordered expected = Ordered::array();
        for (int kind : kinds) {
            items.push_back({kind});
            Ordered item = {{"kind", kind}};
            if (kind % 2 == 1) item["odd"] = kind;
            item[(kind == 4 ? "k\"" : "k") + std::to_string(kind)] = kind;
            item["last"] = kind;
            expected.push_back(item);
        }
        EXPECT_EQ(JsonRecord::ArrayToJson(items), Ordered({{"Items", expected}}).dump())
            << testing::PrintToString(kinds);
    }
}

TEST(JsonRecord, MissingKeysKeepTheirValuesAndUnknownKeysAreIgnored) {
    Hero hero;
    hero.title = "kept";
    // Each part must leave something alone: pos gives only y, so x stays 1; null keeps the title;
    // the number for target is ignored.
    ASSERT_TRUE(JsonRecord::FromJson(
                    R"({"hp":5,"unknown":{"deep":[1,2]},"pos":{"y":9},"title":null,"target":3})", hero)
                    .Ok());
    EXPECT_EQ(hero.hp, 5);
    EXPECT_EQ(hero.title, "kept");
    EXPECT_EQ(hero.pos, (engine::Vector2{1, 9}));
    EXPECT_EQ(hero.speed, 1.5f);
    EXPECT_FALSE(hero.target);
}

TEST(JsonRecord, WholeNumbersAreAcceptedWhereTheyFit) {
    Hero hero;
    ASSERT_TRUE(
        JsonRecord::FromJson(R"({"hp":3.0,"speed":2,"gold":9223372036854775807,"ratio":1})", hero).Ok());
    EXPECT_EQ(hero.hp, 3);
    EXPECT_EQ(hero.speed, 2.0f);
    // A double would round this value to 2^63, so it has to be read as an integer throughout.
    EXPECT_EQ(hero.gold, INT64_MAX);
    EXPECT_EQ(hero.ratio, 1.0);
}

TEST(JsonRecord, AListReadReplacesTheWholeList) {
    Hero hero;
    hero.gems = {{5, "old", {1}}, {6, "older", {}}};
    ASSERT_TRUE(JsonRecord::FromJson(R"({"gems":[{"name":"new"}]})", hero).Ok());
    ASSERT_EQ(hero.gems.size(), 1u);
    EXPECT_EQ(hero.gems[0].name, "new");
    EXPECT_EQ(hero.gems[0].id, 1);  // the item type's default, not the old item's 5
    EXPECT_TRUE(hero.gems[0].levels.empty());
}

// Every form of well-formed text reads as the JSON library reads it: escapes, \u escapes and raw UTF-8,
// a repeated key (its last value), spaces anywhere, numbers at the edges of their kinds.
TEST(JsonRecord, EveryFormOfTextReadsAsTheJsonLibraryReadsIt) {
    const char* texts[] = {
        R"({"title":"a\"b\\c\/d\n\te\b\f\r"})",
        R"({"title":"caf\u00e9 \ud83d\ude00"})",
        "{\"title\":\"caf\xC3\xA9 \xF0\x9F\x98\x80\"}",
        R"({"hp":1,"title":"x","hp":2,"tags":["a"],"tags":["b","c"]})",
        " {\n \"hp\" : 7 ,\t\"tags\" : [ \"a\" , \"b\" ] , \"main\" : { \"levels\" : [ 1 , 2 ] } }\r\n",
        R"({"speed":-0,"ratio":1e-3,"gold":-9223372036854775808,"pos":{"x":-1.5E+2,"y":0.0}})",
        R"({"ratio":18446744073709551616,"speed":1e-50,"hp":-0})",
        R"({"gems":[{"id":3,"name":"","levels":[]},{}],"main":{},"tags":[]})",
    };
    for (const char* text : texts) {
        Hero hero;
        ASSERT_TRUE(JsonRecord::FromJson(text, hero).Ok()) << text;
        // What the library's own document holds, field by field.
        const nlohmann::json doc = nlohmann::json::parse(text);
        Hero expected;
        // The contains check comes first because the [] operator of a const document requires the
        // key to exist.
        if (doc.contains("hp")) expected.hp = static_cast<int>(doc["hp"].get<double>());
        if (doc.contains("speed")) expected.speed = static_cast<float>(doc["speed"].get<double>());
        if (doc.contains("ratio")) expected.ratio = doc["ratio"].get<double>();
        if (doc.contains("gold")) expected.gold = doc["gold"].get<int64_t>();
        if (doc.contains("title")) expected.title = doc["title"].get<std::string>();
        if (doc.contains("tags")) expected.tags = doc["tags"].get<std::vector<std::string>>();
        if (doc.contains("pos")) expected.pos = {doc["pos"]["x"].get<float>(), doc["pos"]["y"].get<float>()};
        if (doc.contains("main") && doc["main"].contains("levels"))
            expected.main.levels = doc["main"]["levels"].get<std::vector<int>>();
        if (doc.contains("gems")) {
            expected.gems.resize(doc["gems"].size());
            // The values are written out for the one text above that has gems items; another such
            // text would need its own expectation here.
            for (size_t i = 0; i < expected.gems.size(); ++i)
                if (doc["gems"][i].contains("id")) expected.gems[i] = {3, "", {}};
        }
        EXPECT_EQ(JsonRecord::ToJson(hero), JsonRecord::ToJson(expected)) << text;
        // -0 without a fraction or exponent is the integer 0, and 1e-50 shrinks to plain zero as a
        // float, so neither sets the sign.
        EXPECT_FALSE(std::signbit(hero.speed)) << text;
    }
}

TEST(JsonRecord, BadTextFailsWithItsReasonAndLeavesTheRecordUntouched) {
    struct Case {
        const char* text;
        const char* messageHas;
    };
    // Messages name the place of the fault, with dots for members and brackets for list positions,
    // as in gems[1].id. Some numbers lie past a limit: 3000000000 is above 2147483647,
    // 9223372036854775808 is 2^63, and 1e39 is beyond the largest float, about 3.4e38. In one case
    // hp and title come before the bad item, so their new values must not remain.
    const Case cases[] = {
        {"", "no JSON text"},
        {R"({"hp":5,)", "parse error"},
        {"[1,2]", "expected a JSON object"},
        {R"({"hp":"five"})", "hp: expected an integer"},
        {R"({"hp":1.5})", "hp: expected an integer"},
        {R"({"hp":3000000000})", "hp: integer out of range"},
        {R"({"gold":9223372036854775808})", "gold: integer out of range"},
        {R"({"speed":1e39})", "speed: number out of range"},
        {R"({"alive":1})", "alive: expected true or false"},
        {R"({"pos":[1,2]})", "pos: expected an object"},
        {R"({"tint":{"r":"red"}})", "tint.r: expected a number"},
        {R"({"tags":"x"})", "tags: expected an array"},
        {R"({"hp":5,"title":"changed","gems":[{"id":1},{"id":"x"}]})", "gems[1].id: expected an integer"},
        {R"({"main":{"levels":[1,2,"3"]}})", "main.levels[2]: expected an integer"},
        {"{\"title\":\"\xFF\"}", "parse error"},
        {"{\"title\":\"\xC0\xAF\"}", "parse error"},
        {R"({"hp":1} x)", "parse error"},
        {R"({"hp":01})", "parse error"},
    };
    for (const Case& c : cases) {
        Hero hero;
        // A value unlike the default, so that resetting the record would be noticed as well.
        hero.gems = {{4, "mine", {1}}};
        const std::string before = JsonRecord::ToJson(hero);
        Status status = JsonRecord::FromJson(c.text, hero);
        EXPECT_FALSE(status.Ok()) << c.text;
        EXPECT_NE(status.Message().find(c.messageHas), std::string::npos)
            << c.text << " -> " << status.Message();
        EXPECT_EQ(JsonRecord::ToJson(hero), before) << c.text;
    }
}

TEST(JsonRecord, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    Hero hero;
    hero.title = "ok\xFF";
    const std::string text = JsonRecord::ToJson(hero);
    // EF BF BD is U+FFFD in UTF-8. Writing replaces bad bytes, whereas reading refuses them as a
    // parse error.
    EXPECT_NE(text.find("\"title\":\"ok\xEF\xBF\xBD\""), std::string::npos) << text;
}

TEST(JsonRecord, NonFiniteNumbersAreWrittenAsNullAndReadAsKeep) {
    Hero hero;
    hero.speed = std::numeric_limits<float>::quiet_NaN();
    hero.ratio = -std::numeric_limits<double>::infinity();
    const std::string text = JsonRecord::ToJson(hero);
    EXPECT_NE(text.find(R"("speed":null,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ratio":null,)"), std::string::npos) << text;
    Hero read;
    ASSERT_TRUE(JsonRecord::FromJson(text, read).Ok());
    // NaN does not survive the trip: null keeps what the reader held, here the default 1.5.
    EXPECT_EQ(read.speed, 1.5f);
}

TEST(JsonRecord, ArraysAreItemsObjects) {
    std::vector<Gem> gems = {{1, "a", {}}, {2, "b", {3}}};
    const std::string text = JsonRecord::ArrayToJson(gems);
    EXPECT_EQ(text, R"({"Items":[{"id":1,"name":"a","levels":[]},{"id":2,"name":"b","levels":[3]}]})");
    std::vector<Gem> read = {{9, "stale", {}}};
    ASSERT_TRUE(JsonRecord::ArrayFromJson(text, read).Ok());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].levels, std::vector<int>{3});

    std::vector<int> monsters = {4, 8, 15};
    EXPECT_EQ(JsonRecord::ArrayToJson(monsters), R"({"Items":[4,8,15]})");
    std::vector<Gem> none;
    EXPECT_EQ(JsonRecord::ArrayToJson(none), R"({"Items":[]})");
}

// A text written into the string of an earlier one is the text alone, whether the earlier one was
// longer, shorter or the same.
TEST(JsonRecord, ATextWrittenAgainInOneStringHoldsNothingOfTheOneBefore) {
    auto gems = [](size_t n, const std::string& name) {
        std::vector<Gem> list;
        for (size_t i = 0; i < n; ++i) list.push_back({static_cast<int>(i), name, {1, 2}});
        return list;
    };
    // Sizes shrink, reach zero, repeat and grow. The two rounds of 40 give texts of equal length
    // that differ only in the name.
    const std::vector<std::vector<Gem>> rounds = {gems(300, "long name"), gems(2, "a"),  gems(0, ""),
                                                  gems(40, "x"),          gems(40, "y"), gems(1000, "z")};
    std::string reused = "held before";
    for (size_t r = 0; r < rounds.size(); ++r) {
        std::vector<Gem> list = rounds[r];
        JsonRecord::ArrayToJson(list, reused);
        EXPECT_EQ(reused, JsonRecord::ArrayToJson(list)) << "round " << r;
    }
}

TEST(JsonRecord, EmptyOrItemlessTextReadsAsAnEmptyListAndBadTextKeepsTheList) {
    // Blank text is an empty list here, whereas FromJson reports an empty text as having no JSON.
    for (const char* empty : {"", "  \n", "{}", R"({"Items":null})", R"({"Items":[]})"}) {
        std::vector<Gem> gems = {{1, "a", {}}};
        EXPECT_TRUE(JsonRecord::ArrayFromJson(empty, gems).Ok()) << empty;
        EXPECT_TRUE(gems.empty()) << empty;
    }
    // In order: an item of the wrong kind, Items not a list, a list without its wrapper, and text
    // cut short.
    for (const char* bad : {R"({"Items":[1]})", R"({"Items":{}})", "[{}]", R"({"Items":[)"}) {
        std::vector<Gem> gems = {{1, "a", {}}};
        EXPECT_FALSE(JsonRecord::ArrayFromJson(bad, gems).Ok()) << bad;
        // Stops the test if the list was emptied, because the next check reads gems[0].
        ASSERT_EQ(gems.size(), 1u) << bad;
        EXPECT_EQ(gems[0].name, "a");
    }
}

}  // namespace
}  // namespace services
