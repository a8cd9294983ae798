/*
 * Writes the profile into two JSON objects, the profile record and the event snapshot, and
 * restores it from them. Two tables drive both directions, each row naming a record key, a profile
 * field and a restore rule; a field in neither table is left out. Collect and Restore are visitors
 * that GameManager's VisitProfile leads through the fields. A restore walks the profile once to
 * check the record and a second time to write, so a record with a fault changes nothing.
 */
#include "online/persistence/CloudRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "game/profile/GameManager.h"
#include "game/profile/ProfileFieldVisitor.h"

namespace CloudRecord {

namespace {

// How a restore treats a value; saving ignores it. NonZero and Above40 guard ints and NonEmpty
// guards texts: a value that fails the test leaves the device's own in place. The other rules
// matter for arrays: Merged joins the record's array with the device's, WhenPresent takes over
// even an empty one, and WhenNotEmpty, like Always, keeps the device's ints when the record's
// array is empty.
enum class Rule { Always, NonZero, Above40, NonEmpty, Merged, WhenPresent, WhenNotEmpty };

// Nothing ties a rule to the field's kind: a rule that the kind's method does not test acts like
// Always, so a new row needs a rule that fits its field.
struct Field {
    const char* key;      // in the record
    const char* profile;  // the profile field's store key
    Rule rule;
};

// The profile record, in its order. Only the avatar's key differs from its profile field's.
const Field kRecord[] = {
    {"_collectFanpage", "_collectFanpage", Rule::NonZero},
    {"_collectGroup", "_collectGroup", Rule::NonZero},
    {"countMonth", "countMonth", Rule::NonZero},
    {"avatarID", "idAvatar", Rule::NonZero},
    {"key_sound", "key_sound", Rule::Always},
    {"key_music", "key_music", Rule::Always},
    {"Tutorial", "Tutorial", Rule::Always},
    {"key_UnlockMap", "key_UnlockMap", Rule::Always},
    {"key_dailyDungeon", "key_dailyDungeon", Rule::Always},
    {"key_goldDungeon", "key_goldDungeon", Rule::Always},
    {"key_floorsTower", "key_floorsTower", Rule::Always},
    {"countList", "countList", Rule::Always},
    {"shareCollected", "shareCollected", Rule::Always},
    {"totalCoin", "totalCoin", Rule::Always},
    {"totalGem", "totalGem", Rule::Always},
    {"totalCoinChao", "totalCoinChao", Rule::Always},
    {"totalPointTeam", "totalPointTeam", Rule::Always},
    {"totalStone", "totalStone", Rule::Always},
    {"totalEnergy", "totalEnergy", Rule::Always},
    {"totalTicket", "totalTicket", Rule::Always},
    {"totalTicketSuper", "totalTicketSuper", Rule::Always},
    {"totalAncientToken", "totalAncientToken", Rule::Always},
    {"totalSlotBag", "totalSlotBag", Rule::Above40},
    {"totalTicketRaid", "totalTicketRaid", Rule::Always},
    {"totalBlackPearl", "totalBlackPearl", Rule::Always},
    {"totalLeafSpecial", "totalLeafSpecial", Rule::Always},
    {"levelTeam", "levelTeam", Rule::Always},
    {"expTeam", "expTeam", Rule::Always},
    {"key_stageEasy", "key_stageEasy", Rule::Always},
    {"key_stageHard", "key_stageHard", Rule::Always},
    {"key_stageHell", "key_stageHell", Rule::Always},
    {"maxHeroBattle", "maxHeroBattle", Rule::Always},
    {"countStart", "countStart", Rule::Always},
    {"countDropItem", "countDropItem", Rule::Always},
    {"countResetKeyArena", "countResetKeyArena", Rule::Always},
    {"countFirstPurchase", "countFirstPurchase", Rule::Always},
    {"languageSave", "languageSave", Rule::Always},
    {"idHrPVP", "idHrPVP", Rule::Always},
    {"checkItemRefresh", "checkItemRefresh", Rule::Always},
    {"_saveDay", "_saveDay", Rule::Always},
    {"_saveLoginEvent", "_saveLoginEvent", Rule::Always},
    {"_saveTimeReceiveSoul", "_saveTimeReceiveSoul", Rule::Always},
    {"_saveTimeReceiveSmallGemMine", "_saveTimeReceiveSmallGemMine", Rule::Always},
    {"_saveTimeReceiveBigGemMine", "_saveTimeReceiveBigGemMine", Rule::Always},
    {"_saveDayDoubleExp", "_saveDayDoubleExp", Rule::Always},
    {"_saveDayDoubleGold", "_saveDayDoubleGold", Rule::Always},
    {"_saveTime", "_saveTime", Rule::NonEmpty},
    {"_saveTimeItemShop", "_saveTimeItemShop", Rule::NonEmpty},
    {"_saveTimeGoldMine", "_saveTimeGoldMine", Rule::NonEmpty},
    {"_saveTimeEnergyMine", "_saveTimeEnergyMine", Rule::NonEmpty},
    {"_saveTimeSoulMine", "_saveTimeSoulMine", Rule::NonEmpty},
    {"_saveTimeSmallGemMine", "_saveTimeSmallGemMine", Rule::NonEmpty},
    {"_saveTimeBigGemMine", "_saveTimeBigGemMine", Rule::NonEmpty},
    {"_saveTimeEventWeek", "_saveTimeEventWeek", Rule::NonEmpty},
    {"_saveTimeEventMonth", "_saveTimeEventMonth", Rule::NonEmpty},
    {"_saveTimeDoubleExp", "_saveTimeDoubleExp", Rule::NonEmpty},
    {"_saveTimeDoubleGold", "_saveTimeDoubleGold", Rule::NonEmpty},
    {"timeCDEnergy", "timeCDEnergy", Rule::Always},
    {"countOutputGame", "countOutputGame", Rule::Always},
    {"_listLikeComment", "_listLikeComment", Rule::Merged},
    {"_listDislikeComment", "_listDislikeComment", Rule::Merged},
    {"_promoPack", "_promoPack", Rule::Merged},
    {"ravudeBattle", "ravudeBattle", Rule::Merged},
    {"idMissionDaily", "idMissionDaily", Rule::Merged},
    {"idMissionEvent", "idMissionEvent", Rule::Merged},
    {"expHero", "expHero", Rule::Merged},
    {"levelHero", "levelHero", Rule::Merged},
    {"levelPet", "levelPet", Rule::Merged},
    {"levelTalentAtk", "levelTalentAtk", Rule::Merged},
    {"levelTalentDef", "levelTalentDef", Rule::Merged},
    {"levelTalentSupport", "levelTalentSupport", Rule::Merged},
    {"talentSkillPoints", "talentSkillPoints", Rule::Merged},
    {"numberPotionSupport", "numberPotionSupport", Rule::Merged},
    {"BonusDailyRewards", "BonusDailyRewards", Rule::Merged},
    {"BonusPackageLevelTeam", "BonusPackageLevelTeam", Rule::Merged},
    {"BonusPackageWuku", "BonusPackageWuku", Rule::Merged},
    {"NumberMaterial", "NumberMaterial", Rule::Merged},
    {"key_worldBoss", "key_worldBoss", Rule::Merged},
    {"MaterialUpgrade", "MaterialUpgrade", Rule::Merged},
    {"MaterialCondition", "MaterialCondition", Rule::Merged},
    {"MaterialFragment", "MaterialFragment", Rule::Merged},
    {"key_starEasy", "key_starEasy", Rule::Merged},
    {"key_starHard", "key_starHard", Rule::Merged},
    {"key_starHell", "key_starHell", Rule::Merged},
    {"bonusEasy", "bonusEasy", Rule::Merged},
    {"bonusHard", "bonusHard", Rule::Merged},
    {"bonusHell", "bonusHell", Rule::Merged},
    {"countBonusStageEasy", "countBonusStageEasy", Rule::Merged},
    {"countBonusStageHard", "countBonusStageHard", Rule::Merged},
    {"countBonusStageHell", "countBonusStageHell", Rule::Merged},
    {"BonusEvent", "BonusEvent", Rule::Merged},
    {"_saveDayMiniCard", "_saveDayMiniCard", Rule::NonEmpty},
    {"_saveTimeMiniCard", "_saveTimeMiniCard", Rule::NonEmpty},
    {"_saveDayBigCard", "_saveDayBigCard", Rule::NonEmpty},
    {"_saveTimeBigCard", "_saveTimeBigCard", Rule::NonEmpty},
    {"_saveSupportStartGame", "_saveSupportStartGame", Rule::Always},
    // The store transactions already granted: a restore keeps the device's and adds the copy's, so no
    // receipt is granted twice on either side.
    {"_listTransactionPack", "_listTransactionPack", Rule::Merged},
};

// The event snapshot, in its order; each key is its profile field's.
const Field kEvent[] = {
    {"numberSnowman", "numberSnowman", Rule::Always},
    {"pointEvent", "pointEvent", Rule::Always},
    {"numberItemEvent", "numberItemEvent", Rule::WhenPresent},
    {"ItemOpenInvenEvent", "ItemOpenInvenEvent", Rule::Always},
    {"key_KillBossEvent", "key_KillBossEvent", Rule::Always},
    {"typeEventWeek", "typeEventWeek", Rule::Always},
    {"typeBonusChanceWeek", "typeBonusChanceWeek", Rule::Always},
    {"BonusLoginEvent", "BonusLoginEvent", Rule::WhenPresent},
    {"progressMissionSpecialEvent", "progressMissionSpecialEvent", Rule::Always},
    {"progressCollectIngotEvent", "progressCollectIngotEvent", Rule::Always},
    {"progressSpendGemEvent", "progressSpendGemEvent", Rule::Always},
    {"progressSummonEvent", "progressSummonEvent", Rule::Always},
    {"idHeroSummonEvent", "idHeroSummonEvent", Rule::Always},
    {"BonusHeroSummonEvent", "BonusHeroSummonEvent", Rule::Always},
    {"levelBossEvent1", "levelBossEvent1", Rule::Always},
    {"levelBossEvent2", "levelBossEvent2", Rule::Always},
    {"levelBossEvent3", "levelBossEvent3", Rule::Always},
    {"BonusSummonEvent", "BonusSummonEvent", Rule::WhenNotEmpty},
    {"BonusMissionSpecialEvent", "BonusMissionSpecialEvent", Rule::WhenNotEmpty},
    {"BonusCollectIngotEvent", "BonusCollectIngotEvent", Rule::WhenNotEmpty},
    {"BonusSpendGemEvent", "BonusSpendGemEvent", Rule::WhenNotEmpty},
    {"HPBossEvent1", "HPBossEvent1", Rule::WhenNotEmpty},
    {"HPBossEvent2", "HPBossEvent2", Rule::WhenNotEmpty},
    {"HPBossEvent3", "HPBossEvent3", Rule::WhenNotEmpty},
};

// The longest array a record may hold: far past any profile array, short of a record made to exhaust memory.
constexpr std::size_t kLongestArray = 4096;
// The longest text an array of texts may hold (a store's transaction id is far shorter).
constexpr std::size_t kLongestText = 256;

// Searches by the profile's key, not the record's, and returns the first match. Null means the
// table does not cover the field, and the visitors then skip it. The pointer stays good because
// both tables last for the whole run.
template <std::size_t N>
const Field* FindByProfileKey(const Field (&table)[N], std::string_view key) {
    for (const Field& f : table) {
        if (key == f.profile) return &f;
    }
    return nullptr;
}

// Copies the table's profile fields into a JSON object by record key.
template <std::size_t N>
class Collect final : public ProfileFieldVisitor {
public:
    explicit Collect(const Field (&table)[N]) : table_(table) {}
    // The default handed over is ignored, so a field that still holds its default is saved too.
    void Int(const char* key, int& field, int) override { Put(key, field); }
    void Float(const char* key, float& field, float) override { Put(key, field); }
    void Text(const char* key, std::string& field, const char*, bool) override { Put(key, field); }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>&) override {
        Put(key, field);
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>&) override {
        Put(key, field);
    }

    // values_ is sorted by key, so the record's own order is brought back here from the table. A
    // row whose field the walk did not meet is left out, not written as null.
    nlohmann::ordered_json InOrder() const {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const Field& f : table_) {
            const auto found = values_.find(f.key);
            if (found != values_.end()) out[f.key] = found->second;
        }
        return out;
    }

private:
    template <class T>
    void Put(const char* key, const T& value) {
        // Stored under the record's key: the value of idAvatar goes in as avatarID.
        if (const Field* f = FindByProfileKey(table_, key)) values_[f->key] = value;
    }
    const Field (&table_)[N];
    std::map<std::string, nlohmann::json> values_;
};

// Accepts only integers that fit an int: 3000000000 fails, and so does 4.0, which the parser holds
// as a float.
bool IsInt32(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;
    // Unsigned values are compared on their own, since one above the int64 range would turn
    // negative when read as int64: 18446744073709551615 would come out as -1 and pass.
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const std::int64_t n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// First pass: every value the record holds for the table's fields is of its field's kind. Second pass:
// the values written by their rules. Both walk the profile, so a field's kind is the profile's own.
template <std::size_t N>
class Restore final : public ProfileFieldVisitor {
public:
    // With apply false the walk only looks for faults and changes no field. The record is held by
    // reference and must outlive the visitor.
    Restore(const Field (&table)[N], const nlohmann::json& record, bool apply)
        : table_(table), record_(record), apply_(apply) {}

    void Int(const char* key, int& field, int) override {
        const Field* f = nullptr;
        const nlohmann::json* v = Value(key, f);
        if (v == nullptr) return;
        // The kind is checked before the rule, so a text under a NonZero key is a fault, not a
        // value to skip.
        if (!IsInt32(*v)) return Wrong(f->key, "a whole number");
        if (!apply_) return;
        const int value = v->get<int>();
        if (f->rule == Rule::NonZero && value == 0) return;
        // A totalSlotBag of 40 or less keeps the device's number; 41 is written.
        if (f->rule == Rule::Above40 && value <= 40) return;
        field = value;
    }
    void Float(const char* key, float& field, float) override {
        const Field* f = nullptr;
        const nlohmann::json* v = Value(key, f);
        if (v == nullptr) return;
        if (!v->is_number()) return Wrong(f->key, "a number");
        if (apply_) field = v->get<float>();
    }
    void Text(const char* key, std::string& field, const char*, bool) override {
        const Field* f = nullptr;
        const nlohmann::json* v = Value(key, f);
        if (v == nullptr) return;
        if (!v->is_string()) return Wrong(f->key, "a text");
        if (!apply_) return;
        const std::string& value = v->get_ref<const std::string&>();
        // Under this rule an empty text cannot erase the device's, while under Always it would.
        if (f->rule == Rule::NonEmpty && value.empty()) return;
        field = value;
    }
    void IntArray(const char* key, std::vector<int>& field, const std::vector<int>&) override {
        const Field* f = nullptr;
        const nlohmann::json* v = Value(key, f);
        if (v == nullptr) return;
        if (!v->is_array() || v->size() > kLongestArray) return Wrong(f->key, "an array of whole numbers");
        // Built in the checking walk as well, since each element must be tested before any field
        // may change. One bad element refuses the whole record.
        std::vector<int> array;
        array.reserve(v->size());
        for (const nlohmann::json& e : *v) {
            if (!IsInt32(e)) return Wrong(f->key, "an array of whole numbers");
            array.push_back(e.get<int>());
        }
        if (!apply_) return;
        if (f->rule == Rule::Merged) {
            // The record's values win where both arrays have one. The merge returns a new array,
            // so the device's is read in full before it is replaced.
            field = FixArrayIntServer(array, field);
        } else if (f->rule == Rule::WhenPresent || !array.empty()) {
            field = std::move(array);
        }
    }
    void TextArray(const char* key, std::vector<std::string>& field,
                   const std::vector<std::string>&) override {
        const Field* f = nullptr;
        const nlohmann::json* v = Value(key, f);
        if (v == nullptr) return;
        if (!v->is_array() || v->size() > kLongestArray) return Wrong(f->key, "an array of texts");
        for (const nlohmann::json& e : *v)
            if (!e.is_string() || e.get_ref<const std::string&>().size() > kLongestText)
                return Wrong(f->key, "an array of texts");
        if (!apply_) return;
        // Replaces the whole list, even by an empty one, unlike an int array under Always.
        if (f->rule != Rule::Merged) {
            field.clear();
            for (const nlohmann::json& e : *v) field.push_back(e.get<std::string>());
            return;
        }
        // A union: the device's texts keep their places and new ones are added behind. Device a, b
        // with record b, c gives a, b, c. Each text is looked up in the growing list, so one that
        // stands twice in the record is added once. Once the list is at the length limit, further
        // texts are dropped without a fault.
        for (const nlohmann::json& e : *v) {
            const std::string& text = e.get_ref<const std::string&>();
            if (std::find(field.begin(), field.end(), text) == field.end() && field.size() < kLongestArray)
                field.push_back(text);
        }
    }

    const std::string& Fault() const { return fault_; }

private:
    // Finds the record's value for a profile field and hands the table row back through f. Null
    // tells the caller to leave the field alone: it is not in the table, the record has no value
    // for it, or a fault was already found. In that last case the rest of the walk passes without
    // effect and the first fault is the one reported.
    const nlohmann::json* Value(const char* key, const Field*& f) {
        f = FindByProfileKey(table_, key);
        if (f == nullptr || !fault_.empty()) return nullptr;
        const auto found = record_.find(f->key);
        if (found == record_.end() || found->is_null()) return nullptr;  // a missing value keeps the device's
        return &*found;
    }
    void Wrong(const char* key, const char* kind) {
        if (fault_.empty()) fault_ = fmt::format("\"{}\" is not {}", key, kind);
    }

    const Field (&table_)[N];
    const nlohmann::json& record_;
    bool apply_;
    std::string fault_;
};

// Record keys that no table row names are ignored, since the walk asks for values from the
// profile's side.
template <std::size_t N>
services::Status Apply(const Field (&table)[N], std::string_view json, const char* what, bool write) {
    // With exceptions off, broken text gives a discarded value, which is no object and so fails
    // the test below, as an array or an empty text does.
    const nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
    if (!record.is_object())
        return services::Status::Failure(fmt::format("the {} is not a JSON object", what));
    GameManager& profile = GameManager::Get();
    // The whole record is checked before the first field is written; with a single walk, a fault
    // halfway would leave the profile partly restored. Both walks read the same parsed record, so
    // what was checked is what gets written.
    Restore<N> check(table, record, false);
    profile.VisitProfile(check);
    if (!check.Fault().empty())
        return services::Status::Failure(fmt::format("the {}: {}", what, check.Fault()));
    // The record has now been checked in full and the profile is still as it was, so a caller can
    // test a record before applying it.
    if (!write) return services::Status::Success();
    Restore<N> apply(table, record, true);
    profile.VisitProfile(apply);
    return services::Status::Success();
}

}  // namespace

nlohmann::ordered_json CreateUserInfo() {
    Collect collect(kRecord);
    GameManager::Get().VisitProfile(collect);
    return collect.InOrder();
}

// An empty text is a failure here, unlike in ParseEventData.
services::Status ParseUserData(std::string_view json, bool apply) {
    return Apply(kRecord, json, "profile record", apply);
}

// The result is as long as the longer array. Server 5, 6 with source 1, 2, 3 gives 5, 6, 3; a
// server array of the same or greater length comes back unchanged, and an empty one gives the
// source. Entries the device has beyond the record's end thus survive a restore.
std::vector<int> FixArrayIntServer(const std::vector<int>& arrayServer, const std::vector<int>& arraySource) {
    std::vector<int> result = arrayServer;
    for (std::size_t k = arrayServer.size(); k < arraySource.size(); ++k) result.push_back(arraySource[k]);
    return result;
}

nlohmann::ordered_json CreateDataEvent() {
    Collect collect(kEvent);
    GameManager::Get().VisitProfile(collect);
    return collect.InOrder();
}

services::Status ParseEventData(std::string_view json, bool apply) {
    // Having no snapshot is no fault: the call succeeds and the event fields stay as they are.
    if (json.empty()) return services::Status::Success();
    return Apply(kEvent, json, "event snapshot", apply);
}

}  // namespace CloudRecord
