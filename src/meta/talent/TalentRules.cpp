/*
 * Decides which talents may be raised, spends the points and gems in the profile, and turns levels
 * into texts. Upgrade relies on CanUpgrade, which reads the tree built by MakeNodes and the levels
 * through Level; Reset undoes upgrades through CanReset and TakeBackSkillPoints. Both finish with
 * CopyToBattle, so the battle copies match the arrays just written. The value tables feed Value
 * and the description texts and play no part in the checks.
 */
#include "meta/talent/TalentRules.h"

#include <algorithm>
#include <numeric>

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"
#include "services/NumberFormat.h"

namespace talent_tree {
namespace {

// The team level the talents of each row of two need.
constexpr std::array<int, 7> kRowLevel = {1, 5, 10, 15, 20, 25, 30};

// Description numbers by [kind][level - 1][id].
using Row = std::array<float, 14>;
// Each row lists one level's numbers by id, so attack talent 2 reads 1.3, 2.1, 3.8 down its three
// rows. Defence and support fill 12 and 13 of the 14 places; the rest are zero and ValidTalent
// keeps them out of reach.
constexpr std::array<std::array<Row, 3>, kKinds> kValue0 = {{
    {{{10, 10, 1.3f, 4.2f, 2.2f, 2.4f, 7, 5, 1.2f, 1, 3.5f, 3.1f, 8, 6},
      {21, 15, 2.1f, 6.3f, 3.8f, 4.9f, 10, 7, 2.4f, 1.8f, 6.9f, 5.7f, 15, 11},
      {32, 21, 3.8f, 8.7f, 5.7f, 6.7f, 15, 10, 3.7f, 2.7f, 10.1f, 8.3f, 22, 25}}},
    {{{50, 5, 1.1f, 3, 8, 7, 3, 3.5f, 2.7f, 15, 20, 3},
      {100, 12, 3.9f, 8, 13, 13, 7, 4.9f, 5.9f, 24, 20, 7},
      {150, 20, 5.2f, 15, 20, 20, 11, 7.1f, 10.3f, 35, 20, 12}}},
    {{{15, 5, 3, 10, 10, 13, 20, 1, 10, 4, 20, 2, 5},
      {25, 9, 5, 15, 16, 21, 30, 3, 15, 10, 30, 3, 10},
      {40, 15, 10, 24, 25, 35, 40, 7, 20, 18, 50, 5, 20}}},
}};
constexpr std::array<std::array<Row, 3>, kKinds> kValue1 = {{
    {{{0, 0, 0, 10, 5, 50, 0, 5, 5, 0, 0, 10, 0, 0},
      {0, 0, 0, 10, 5, 50, 0, 5, 5, 0, 0, 10, 0, 0},
      {0, 0, 0, 10, 5, 50, 0, 5, 5, 0, 0, 10, 0, 0}}},
    {{{0, 0, 0, 0, 0, 0, 0, 0, 1.6f, 0, 90, 6},
      {0, 0, 0, 0, 0, 0, 0, 0, 4.4f, 0, 60, 9},
      {0, 0, 0, 0, 0, 0, 0, 0, 8.1f, 0, 30, 15}}},
    {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0}}},
}};

bool ValidTalent(int kind, int id) {
    return kind >= 0 && kind < kKinds && id >= 0 && id < kCount[static_cast<size_t>(kind)];
}

// Any kind other than attack or defence lands on the support array, so the kind must be checked
// before the call.
std::vector<int>& Levels(GameManager& gm, int kind) {
    return kind == kAttack ? gm.levelTalentAtk
                           : (kind == kDefence ? gm.levelTalentDef : gm.levelTalentSupport);
}
const std::vector<int>& Levels(const GameManager& gm, int kind) {
    return Levels(const_cast<GameManager&>(gm), kind);
}

std::vector<Node> MakeNodes() {
    std::vector<Node> nodes;
    for (int kind = 0; kind < kKinds; ++kind)
        for (int id = 0; id < kCount[static_cast<size_t>(kind)]; ++id) {
            Node n;
            n.kind = kind;
            n.id = id;
            // Two ids share a row: id 4 is in row 2, needs team level 10 and opens from 2 or 3; id
            // 5 needs the same level but opens only from 3, as its condition2 stays -1.
            n.levelRequired = kRowLevel[static_cast<size_t>(id / 2)];
            if (id >= 2) {
                n.condition1 = id - 2;
                n.condition2 = id % 2 == 0 ? id - 1 : -1;
            }
            nodes.push_back(n);
        }
    return nodes;
}

int OwnedLevel(const GameManager& gm, size_t hero) {
    return hero < gm.levelHero.size() ? gm.levelHero[hero] : 0;
}

}  // namespace

const std::vector<Node>& Nodes() {
    // Built on the first call and never changed, so the pointers Find gives stay good afterwards.
    static const std::vector<Node> nodes = MakeNodes();
    return nodes;
}

const Node* Find(int kind, int id) {
    for (const Node& n : Nodes())
        if (n.kind == kind && n.id == id) return &n;
    return nullptr;
}

int Level(const GameManager& gm, int kind, int id) {
    if (!ValidTalent(kind, id)) return 0;
    const std::vector<int>& levels = Levels(gm, kind);
    // An array shorter than its group reads as unlearnt; Upgrade fills it out before writing.
    if (static_cast<size_t>(id) >= levels.size()) return 0;
    return std::clamp(levels[static_cast<size_t>(id)], 0, kMaxLevel);
}

bool Opens(const GameManager& gm, const Node& node) {
    if (Level(gm, node.kind, node.id) >= kMaxLevel) return false;
    // One learnt prerequisite is enough, even at level 1.
    if (node.condition1 >= 0 && Level(gm, node.kind, node.condition1) >= 1) return true;
    if (node.id == 0 || node.id == 1) return true;
    return node.condition2 >= 0 && Level(gm, node.kind, node.condition2) >= 1;
}

std::string NoticeKey(Refusal refusal) {
    switch (refusal) {
        case Refusal::TeamLevel:
            return "UIText/txt_dialog_noti_levelplayerEnough";
        case Refusal::NoPoint:
            return "UIText/txt_dialog_noti_notEnoughPoint";
        default:
            return "";
    }
}

// The first failing check wins: with both the team level and the points too low, the answer is
// TeamLevel.
Refusal CanUpgrade(const GameManager& gm, int kind, int id) {
    const Node* node = Find(kind, id);
    if (!node) return Refusal::NoTalent;
    if (Level(gm, kind, id) >= kMaxLevel) return Refusal::AtMax;
    if (!Opens(gm, *node)) return Refusal::Closed;
    if (gm.levelTeam < node->levelRequired) return Refusal::TeamLevel;
    if (gm.totalPointTeam < 1) return Refusal::NoPoint;
    return Refusal::None;
}

Refusal Upgrade(GameManager& gm, DataController& data, int kind, int id) {
    if (const Refusal r = CanUpgrade(gm, kind, id); r != Refusal::None) return r;
    gm.totalPointTeam -= 1;
    std::vector<int>& levels = Levels(gm, kind);
    // Level reads places beyond the end as 0, so a short array can pass the checks; without this
    // the write below would run past its end.
    if (levels.size() < static_cast<size_t>(kCount[static_cast<size_t>(kind)]))
        levels.resize(static_cast<size_t>(kCount[static_cast<size_t>(kind)]), 0);
    const int level = Level(gm, kind, id) + 1;
    levels[static_cast<size_t>(id)] = level;
    if (kind == kSupport && id == kSkillPointTalent) {
        // The table holds totals, so the step is a difference: going from level 2 to 3 gives 5 - 3
        // = 2 points. CanUpgrade refused the maximum, so level is 1 to 3 here and both indexes
        // fit.
        const int give =
            kSkillPointsAt[static_cast<size_t>(level)] - kSkillPointsAt[static_cast<size_t>(level - 1)];
        if (gm.talentSkillPoints.size() < gm.levelHero.size())
            gm.talentSkillPoints.resize(gm.levelHero.size(), 0);
        for (size_t hero = 0; hero < data.ListHeroInfo.size(); ++hero) {
            if (OwnedLevel(gm, hero) <= 0 || !data.ListHeroInfo[hero] || hero >= gm.talentSkillPoints.size())
                continue;
            // The gift and its record grow by the same amount, because TakeBackSkillPoints goes by
            // the record, not by the talent's level.
            data.ListHeroInfo[hero]->pointLevel += give;
            gm.talentSkillPoints[hero] += give;
        }
    }
    CopyToBattle(gm);
    return Refusal::None;
}

int CanReset(const GameManager& gm) {
    return gm.totalGem < kResetGems ? 13 : 0;
}

void TakeBackSkillPoints(GameManager& gm, DataController& data) {
    for (size_t hero = 0; hero < gm.talentSkillPoints.size(); ++hero) {
        int& given = gm.talentSkillPoints[hero];
        // An entry with nothing to take or no hero behind it is cleared and skipped. Past this
        // check given is above 0, so the clamp below has a valid upper bound.
        if (given <= 0 || hero >= data.ListHeroInfo.size() || !data.ListHeroInfo[hero]) {
            given = 0;
            continue;
        }
        HeroInfo& info = *data.ListHeroInfo[hero];
        // With 5 given and 2 unspent, those 2 go first and 3 are left to take from skills.
        const int fromUnspent = std::clamp(info.pointLevel, 0, given);
        info.pointLevel -= fromUnspent;
        int left = given - fromUnspent;
        given = 0;
        // The skill levels bought beyond the points the hero's own levels gave it came from the talent.
        const int spent = std::accumulate(info.lvlSk.begin(), info.lvlSk.end(), 0,
                                          [](int sum, int l) { return sum + std::max(l, 0); });
        // Following that example, skill levels summing to 10 with no unspent points and hero level
        // 8 leave an excess of 2, so LowerSkills is asked for 2 and the third is dropped.
        left = std::min(left, std::max(0, spent + info.pointLevel - OwnedLevel(gm, hero)));
        info.LowerSkills(left);
    }
}

int Reset(GameManager& gm, DataController& data) {
    if (const int notice = CanReset(gm); notice != 0) return notice;
    TakeBackSkillPoints(gm, data);
    gm.totalGem -= kResetGems;
    gm.progressSpendGemEvent += kResetGems;
    // Set, not added: at team level 12 the total becomes 11 whatever was unspent. Team level 0
    // gives 0 rather than -1.
    gm.totalPointTeam = std::max(gm.levelTeam - 1, 0);
    for (int kind = 0; kind < kKinds; ++kind) {
        std::vector<int>& levels = Levels(gm, kind);
        levels.assign(static_cast<size_t>(kCount[static_cast<size_t>(kind)]), 0);
    }
    CopyToBattle(gm);
    return 0;
}

void CopyToBattle(GameManager& gm) {
    gm.levelTalentAtkFake = gm.levelTalentAtk;
    gm.levelTalentDefFake = gm.levelTalentDef;
    gm.levelTalentSupportFake = gm.levelTalentSupport;
}

float Value(int table, int kind, int id, int level) {
    // Level 0 has no row, so it must be turned away before level - 1 becomes an index.
    if (!ValidTalent(kind, id) || level < 1 || level > kMaxLevel || (table != 0 && table != 1)) return 0;
    const auto& values = table == 0 ? kValue0 : kValue1;
    return values[static_cast<size_t>(kind)][static_cast<size_t>(level - 1)][static_cast<size_t>(id)];
}

std::string ValueString(int table, int kind, int id, int level) {
    if (level < 0 || level > kMaxLevel) return "";
    std::string out;
    for (int l = 1; l <= kMaxLevel; ++l) {
        if (l > 1) out += "/";
        const std::string v = services::NumberFormat::Shortest(Value(table, kind, id, l));
        // At level 2, attack talent 0 has 21 plain between a grey 10 and 32; at level 0 nothing
        // matches, so all three are grey.
        out += l == level ? v : "<color=#939393>" + v + "</color>";
    }
    return out;
}

std::string Description(const std::string& format, int kind, int id, int level) {
    const std::string first = ValueString(0, kind, id, level);
    // A talent has a second number where its table holds one at any level.
    if (Value(1, kind, id, kMaxLevel) != 0 || Value(1, kind, id, 1) != 0)
        return services::NumberFormat::Format(format, first, ValueString(1, kind, id, level));
    return services::NumberFormat::Format(format, first);
}

std::string PictureOf(int kind, int id) {
    static constexpr std::array<const char*, kKinds> kPrefix = {"atk", "def", "sup"};
    return ValidTalent(kind, id)
               ? std::string("ImageTalent/") + kPrefix[static_cast<size_t>(kind)] + "_" + std::to_string(id)
               : std::string();
}

std::string KindPicture(int kind) {
    static constexpr std::array<const char*, kKinds> kPrefix = {"atk", "def", "sup"};
    return kind >= 0 && kind < kKinds ? std::string("ImageTalent/") + kPrefix[static_cast<size_t>(kind)] : "";
}

std::string NameKey(int kind, int id) {
    static constexpr std::array<const char*, kKinds> kPrefix = {"atk", "def", "sup"};
    // Text keys count from 1 and pictures from 0: attack talent 0 is atk_name_1 here but atk_0 in
    // PictureOf.
    return ValidTalent(kind, id) ? std::string("Talent/") + kPrefix[static_cast<size_t>(kind)] + "_name_" +
                                       std::to_string(id + 1)
                                 : std::string();
}

std::string DescriptionKey(int kind, int id) {
    static constexpr std::array<const char*, kKinds> kPrefix = {"atk", "def", "sup"};
    return ValidTalent(kind, id) ? std::string("Talent/") + kPrefix[static_cast<size_t>(kind)] + "_des_" +
                                       std::to_string(id + 1)
                                 : std::string();
}

}  // namespace talent_tree
