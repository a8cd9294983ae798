// How the arena server's replies are read: success only in the forms each call expects, every other text
// a refusal, no answer a failure; other players' records checked as outside input (team, country, avatar)
// and the history XML read with no document type, every child required and the rows capped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "online/arena/ArenaProtocol.h"

namespace {

using ArenaProtocol::Outcome;
using ArenaProtocol::Reply;

// Outcome::Ok here says only that an answer arrived. Whether the text is a success is for the
// readers to decide: Ok("0") is still read as Refused.
Reply Ok(std::string body) {
    return {Outcome::Ok, std::move(body)};
}

// Builds a team as JSON text. A negative id gets an empty hero record, so the records stay in step
// with the ids, and all filled slots share one quality. TeamOf(3, -1, 4, 2) has ids 3, -1, 4, with
// level 5, quality 2 records in the first and third places.
std::string TeamOf(int a, int b, int c, int quality = 1) {
    nlohmann::json heroes = nlohmann::json::array();
    for (int id : {a, b, c})
        heroes.push_back(id < 0 ? nlohmann::json::object()
                                : nlohmann::json{{"levelHero", 5}, {"heroInfo", {{"quality", quality}}}});
    return nlohmann::json{{"ravudeBattle", {a, b, c}}, {"InfoHero", heroes}, {"idPet", -1}}.dump();
}

// The team goes in as a string, not as a nested object, so the reader has to parse it a second
// time. Country and avatar default to acceptable values, so a case that changes one of them tests
// that one alone.
std::string Record(const std::string& id, const std::string& team, const std::string& country = "vn",
                   const std::string& avatar = "4") {
    return nlohmann::json{{"userID", id},     {"userName", "N" + id}, {"avatar", avatar},
                          {"teamInfo", team}, {"country", country},   {"star", 12}}
        .dump();
}

// One battle of the history, with skip naming a child to leave out. Values are put in unescaped,
// which is why the name is already written as "B &amp; co".
std::string Battle(int id, const std::string& team, const char* skip = "") {
    const std::pair<const char*, std::string> children[] = {{"idBattle", std::to_string(id)},
                                                            {"idComperit", "test_b"},
                                                            {"name", "B &amp; co"},
                                                            {"pointChange", "-1"},
                                                            {"star", "7"},
                                                            {"levelTeam", "9"},
                                                            {"power", "1200"},
                                                            {"teamInfo", team},
                                                            {"country", "de"},
                                                            {"avatar", "2"},
                                                            {"victory", "1"},
                                                            {"isAttack", "0"}};
    std::string xml = "<battle>";
    for (const auto& [name, value] : children)
        if (std::string(name) != skip) xml += std::string("<") + name + ">" + value + "</" + name + ">";
    return xml + "</battle>";
}

// Each reply goes through both readers. ReadDone accepts exactly "1", while ReadCount accepts a
// positive whole number with nothing after it, so "17" is the row where they part. No answer stays
// Failed in both, so a caller can tell a lost connection from a refusal.
TEST(ArenaProtocol, SuccessIsOnlyTheFormTheCallExpects) {
    struct Case {
        const char* what;
        Reply reply;
        Outcome done, count;
    } cases[] = {
        {"one", Ok("1"), Outcome::Ok, Outcome::Ok},
        {"a registration number", Ok("17"), Outcome::Refused, Outcome::Ok},
        {"zero", Ok("0"), Outcome::Refused, Outcome::Refused},
        {"a negative number", Ok("-4"), Outcome::Refused, Outcome::Refused},
        {"a number with more after it", Ok("1 ok"), Outcome::Refused, Outcome::Refused},
        {"an empty reply", Ok(""), Outcome::Refused, Outcome::Refused},
        {"an HTML error page", Ok("<html>"), Outcome::Refused, Outcome::Refused},
        {"a refusal", {Outcome::Refused, "0"}, Outcome::Refused, Outcome::Refused},
        {"no answer", {Outcome::Failed, ""}, Outcome::Failed, Outcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ArenaProtocol::ReadDone(c.reply), c.done);
        EXPECT_EQ(ArenaProtocol::ReadCount(c.reply), c.count);
    }
}

TEST(ArenaProtocol, TheOwnRecordIsARecordOrNotYetRegistered) {
    // Here -1 is a proper answer, meaning the player has no record yet, and must not be taken for
    // an error as negative numbers are by ReadDone and ReadCount.
    const auto notYet = ArenaProtocol::ReadOwn(Ok("-1"));
    EXPECT_EQ(notYet.outcome, Outcome::Ok);
    EXPECT_FALSE(notYet.registered);
    // Fields left out, such as the name and the team, do not spoil the record. Values out of range
    // are put right instead of refused: star -3 becomes 0, and the country "x1", not two letters,
    // becomes empty.
    const auto own =
        ArenaProtocol::ReadOwn(Ok(R"({"userID":"test_a","keyEnergy":4,"star":-3,"country":"x1"})"));
    ASSERT_EQ(own.outcome, Outcome::Ok);
    EXPECT_TRUE(own.registered);
    EXPECT_EQ(own.record.keyEnergy, 4);
    EXPECT_EQ(own.record.star, 0);
    EXPECT_EQ(own.record.country, "");
    // A value of the wrong type is a different matter from one out of range: "five" for keyEnergy
    // refuses the whole reply.
    for (const char* bad : {"0", "", "{\"userID\":", "[1,2]", "{\"keyEnergy\":\"five\"}"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ArenaProtocol::ReadOwn(Ok(bad)).outcome, Outcome::Refused);
    }
}

TEST(ArenaProtocol, OtherPlayersRecordsAreCheckedBeforeTheyAreShown) {
    // Ids 0 to 17 are heroes and -1 is an empty slot. No hero may appear twice, though -1 may: the
    // team 1, -1, -1 is kept in the top rank below. A filled slot needs its hero record, with a
    // quality that is neither negative nor as high as 5.
    struct Case {
        const char* what;
        std::string team;
        bool kept;
    } cases[] = {
        {"a full team", TeamOf(0, 5, 17), true},
        {"an empty middle slot", TeamOf(3, -1, 4), true},
        {"a hero id of 18", TeamOf(18, -1, -1), false},
        {"a hero id of -2", TeamOf(-2, 1, -1), false},
        {"a quality of 5", TeamOf(1, -1, -1, 5), false},
        {"a negative quality", TeamOf(1, -1, -1, -1), false},
        {"one hero twice", TeamOf(2, 2, -1), false},
        {"two slots", R"({"ravudeBattle":[1,2],"InfoHero":[{},{}]})", false},
        {"a slot without its hero record", R"({"ravudeBattle":[1,-1,-1],"InfoHero":[{},{},{}]})", false},
        {"no team at all", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list holds this one record, so dropping it leaves no one, and the outcome changes
        // along with the count.
        const std::string body = std::string(R"({"listCompetitor":[)") + Record("test_a", c.team) + "]}";
        const auto list = ArenaProtocol::ReadCompetitors(Ok(body));
        EXPECT_EQ(list.records.size(), c.kept ? 1u : 0u);
        // A list that leaves no one to fight is a refusal (notice 21), never an empty board.
        EXPECT_EQ(list.outcome, c.kept ? Outcome::Ok : Outcome::Refused);
    }
    const auto team = ArenaProtocol::ReadBoardTeam(TeamOf(3, -1, 4, 2));
    // The result may hold no team, so this has to come before the members are read.
    ASSERT_TRUE(team);
    EXPECT_EQ(team->ids, (std::array<int, 3>{3, -1, 4}));
    // The empty middle slot has no record to take a quality from and reads 0.
    EXPECT_EQ(team->quality, (std::array<int, 3>{2, 0, 2}));

    // A bad country or avatar does not cost the player the place on the board, as a bad team does.
    // The record stays, with the country emptied or the avatar set to "0": "100" and "3; drop"
    // both end as "0".
    struct Field {
        std::string country, avatar;
        const char* shownCountry;
        const char* shownAvatar;
    } fields[] = {{"vn", "4", "vn", "4"},       {"../../etc", "4", "", "4"}, {"VN1", "4", "", "4"},
                  {"de", "3; drop", "de", "0"}, {"de", "-1", "de", "0"},     {"de", "100", "de", "0"}};
    for (const Field& f : fields) {
        SCOPED_TRACE(f.country + " / " + f.avatar);
        const auto list =
            ArenaProtocol::ReadTopRank(Ok(std::string(R"({"topRank":[)") +
                                          Record("test_a", TeamOf(1, -1, -1), f.country, f.avatar) + "]}"));
        ASSERT_EQ(list.records.size(), 1u);
        EXPECT_EQ(list.records[0].country, f.shownCountry);
        EXPECT_EQ(list.records[0].avatar, f.shownAvatar);
    }
    // An empty ranking is a normal answer, but an empty list of competitors is a refusal, with
    // empty set to say that the list itself had no one in it.
    EXPECT_EQ(ArenaProtocol::ReadTopRank(Ok(R"({"topRank":[]})")).outcome, Outcome::Ok);
    const auto none = ArenaProtocol::ReadCompetitors(Ok(R"({"listCompetitor":[]})"));
    EXPECT_EQ(none.outcome, Outcome::Refused);
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(ArenaProtocol::ReadCompetitors(Ok("0")).outcome, Outcome::Refused);
    EXPECT_EQ(ArenaProtocol::ReadCompetitors({Outcome::Failed, ""}).outcome, Outcome::Failed);
}

TEST(ArenaProtocol, TheHistoryIsStrictXmlOfTheLastBattles) {
    const std::string team = TeamOf(1, -1, 2);
    // For the history an empty text means no battles yet and is a success, unlike in the other
    // readers, which refuse it.
    const auto empty = ArenaProtocol::ReadHistory(Ok(""));
    EXPECT_EQ(empty.outcome, Outcome::Ok);
    EXPECT_TRUE(empty.entries.empty());

    // The XML declaration is optional: this history has one, the longer one below has none.
    const auto three = ArenaProtocol::ReadHistory(Ok("<?xml version=\"1.0\"?><history>" + Battle(1, team) +
                                                     Battle(2, team) + Battle(3, team) + "</history>"));
    ASSERT_EQ(three.outcome, Outcome::Ok);
    ASSERT_EQ(three.entries.size(), 3u);
    EXPECT_EQ(three.entries[0].idBattle, 1);
    EXPECT_EQ(three.entries[2].idBattle, 3);
    // The entity built into XML is decoded, so the lobby gets "&" and not "&amp;".
    EXPECT_EQ(three.entries[0].name, "B & co");
    EXPECT_EQ(three.entries[0].pointChange, -1);
    EXPECT_EQ(three.entries[0].victory, 1);
    EXPECT_EQ(three.entries[0].isAttack, 0);
    EXPECT_EQ(three.entries[0].country, "de");

    std::string many = "<history>";
    // The count must stay above kHistoryRows, or the cap would not be reached.
    for (int i = 1; i <= 14; ++i) many += Battle(i, team);
    const auto capped = ArenaProtocol::ReadHistory(Ok(many + "</history>"));
    ASSERT_EQ(capped.entries.size(), ArenaProtocol::kHistoryRows);
    // The oldest rows are dropped and the order is kept. If kHistoryRows were 10, battles 5 to 14
    // would remain, the front one being 15 - 10 = 5.
    EXPECT_EQ(capped.entries.back().idBattle, 14);
    EXPECT_EQ(capped.entries.front().idBattle, 15 - static_cast<int>(ArenaProtocol::kHistoryRows));

    // One unreadable battle refuses the whole history. The document type is refused for being
    // there at all: the entity it declares is not used by the battle that follows.
    struct Bad {
        const char* what;
        std::string xml;
    } bad[] = {
        {"a battle without its power", "<history>" + Battle(1, team, "power") + "</history>"},
        {"a battle without its team", "<history>" + Battle(1, team, "teamInfo") + "</history>"},
        {"a team out of range", "<history>" + Battle(1, TeamOf(30, -1, -1)) + "</history>"},
        {"an entity of the sender's", "<?xml version=\"1.0\"?><!DOCTYPE h [<!ENTITY x \"boom\">]><history>" +
                                          Battle(1, team) + "</history>"},
        {"text that is no XML", "<history><battle>"},
        {"a refusal", "0"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        // Passed in as an answer that arrived, so the refusal can come only from reading the text.
        const auto reply = ArenaProtocol::ReadHistory(Ok(b.xml));
        EXPECT_EQ(reply.outcome, Outcome::Refused);
        EXPECT_TRUE(reply.entries.empty());
    }
}

TEST(ArenaProtocol, TheLookupGivesALowerCaseCountryAndTheZonesId) {
    // The country code is turned to lower case, the form the records use, and the zone's id is
    // taken from the nested time_zone object.
    const auto tokyo = ArenaProtocol::ReadLookup(Ok(
        R"({"country_code":"JP","time_zone":{"id":"Asia/Tokyo","current_time":"2026-12-29T17:00:00+09:00"}})"));
    ASSERT_EQ(tokyo.outcome, Outcome::Ok);
    EXPECT_EQ(tokyo.country, "jp");
    EXPECT_EQ(tokyo.timeZone, "Asia/Tokyo");
    // Both parts are required and the code must have two letters: "JPN" is refused even with a
    // good zone, and neither part will do without the other.
    for (const char* bad : {R"({"country_code":"JPN","time_zone":{"id":"Asia/Tokyo"}})",
                            R"({"country_code":"JP"})", R"({"time_zone":{"id":"Asia/Tokyo"}})", "0"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ArenaProtocol::ReadLookup(Ok(bad)).outcome, Outcome::Refused);
    }
    EXPECT_EQ(ArenaProtocol::LanguageTag("German"), "de-DE");
    EXPECT_EQ(ArenaProtocol::LanguageTag("English"), "en-US");
}

}  // namespace
