/*
 * Decodes the two JSON texts of an arena record into an Opponent and holds it to the bounds of the
 * header. Read parses team and talents, then calls Check, which walks the slots and sends each
 * filled one through CheckHero, and from there to CheckLevels and CheckItem. Each checker returns
 * an empty string when it finds nothing wrong, else the reason for the first fault, with a path
 * such as InfoHero[1].listItem[3].type. Values are never clamped or repaired.
 */
#include "flow/setup/ArenaRecord.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "game/data/DataUserArena.h"
#include "game/profile/HeroBalanceTables.h"
#include "services/JsonRecord.h"

namespace ArenaRecord {

namespace {

bool InRange(int v, int lo, int hi) {
    // Both ends are inside the range, which is why hero ids are tested against kHeroCount - 1.
    return v >= lo && v <= hi;
}

std::string CheckLevels(const std::vector<int>& levels, size_t length, int hi, const char* what) {
    // The length must match exactly, so code that later indexes the list by skill or talent needs
    // no length test of its own.
    if (levels.size() != length)
        return fmt::format("{} holds {} entries, not {}", what, levels.size(), length);
    for (size_t i = 0; i < levels.size(); ++i)
        if (!InRange(levels[i], 0, hi)) return fmt::format("{}[{}] is {}", what, i, levels[i]);
    return {};
}

std::string CheckItem(const ItemControllerObs& it, const std::string& at) {
    if (!InRange(it.type, 0, 8)) return fmt::format("{}.type is {}", at, it.type);
    if (!InRange(it.colour, 0, 4)) return fmt::format("{}.colour is {}", at, it.colour);
    if (!InRange(it.levelID, 0, kMaxSetLevel)) return fmt::format("{}.levelID is {}", at, it.levelID);
    if (!InRange(it.levelItem, 0, kMaxItemLevel)) return fmt::format("{}.levelItem is {}", at, it.levelItem);
    if (!InRange(it.percentSpecial, 0, kMaxPercent))
        return fmt::format("{}.percentSpecial is {}", at, it.percentSpecial);
    if (!InRange(it.levelAwaken, 0, kMaxPercent))
        return fmt::format("{}.levelAwaken is {}", at, it.levelAwaken);
    // The casts let all 17 stats share one array and one test. A stat added to ItemControllerObs
    // goes unchecked until it is listed here.
    const float stats[] = {
        it.HP,       it.ATK,         it.Armor,      it.AntiMagic,     it.Speed,           it.AtkSpeed,
        it.Dodge,    it.Crit,        it.CritDamage, float(it.subATK), float(it.subArmor), it.subAntiMagic,
        it.subSpeed, it.subAtkSpeed, it.subDodge,   it.subHP,         it.subCrit};
    // isfinite is needed because NaN is neither below 0 nor above the maximum and would pass the
    // other two tests. Both 0 and kMaxItemStat itself are accepted.
    for (float v : stats)
        if (!std::isfinite(v) || v < 0 || v > kMaxItemStat) return fmt::format("{} has a stat of {}", at, v);
    return {};
}

std::string CheckHero(const InfoHeroArena& hero, int id, const std::string& at) {
    if (!InRange(hero.levelHero, 1, HeroBalanceTables::kMaxHeroLevel))
        return fmt::format("{}.levelHero is {}", at, hero.levelHero);
    const HeroInfoObs& info = hero.heroInfo;
    // The slot's id and the hero record are stored separately; this keeps a slot from naming one
    // hero and bringing the record of another.
    if (info.id != id) return fmt::format("{}.heroInfo is of hero {}, not {}", at, info.id, id);
    if (!InRange(info.quality, 0, kMaxQuality)) return fmt::format("{}.quality is {}", at, info.quality);
    if (!InRange(info.levelQuality, 0, kMaxLevelQuality))
        return fmt::format("{}.levelQuality is {}", at, info.levelQuality);
    if (info.skin < 0) return fmt::format("{}.skin is {}", at, info.skin);
    if (auto why = CheckLevels(info.lvlSk, 6, HeroBalanceTables::kMaxSkillLevel, "lvlSk"); !why.empty())
        return at + "." + why;
    // CheckLevels knows only the array's name, so the hero's path is put in front: a 5 at index 2
    // gives "InfoHero[0].heSk[2] is 5".
    if (auto why = CheckLevels(info.heSk, 6, 1, "heSk"); !why.empty()) return at + "." + why;
    // The count is tested before the items are walked, so an oversized list is refused without
    // checking its entries.
    if (hero.listItem.size() > static_cast<size_t>(kMaxItems))
        return fmt::format("{} wears {} items", at, hero.listItem.size());
    for (size_t i = 0; i < hero.listItem.size(); ++i)
        if (auto why = CheckItem(hero.listItem[i], fmt::format("{}.listItem[{}]", at, i)); !why.empty())
            return why;
    return {};
}

}  // namespace

std::string Check(const InfoTeamArena& team, const TalentArena& talents) {
    // Both sizes are settled first because the loop below indexes both arrays by slot.
    if (team.ravudeBattle.size() != static_cast<size_t>(kTeamSlots))
        return fmt::format("the team has {} slots", team.ravudeBattle.size());
    if (team.InfoHero.size() != static_cast<size_t>(kTeamSlots))
        return fmt::format("the team describes {} heroes", team.InfoHero.size());
    int placed = 0;
    for (int s = 0; s < kTeamSlots; ++s) {
        const int h = team.ravudeBattle[static_cast<size_t>(s)];
        // The InfoHero entry of an empty slot is not examined, so whatever it holds cannot refuse
        // the team.
        if (h == -1) continue;
        if (!InRange(h, 0, HeroBalanceTables::kHeroCount - 1))
            return fmt::format("slot {} holds hero {}", s, h);
        // Comparing with earlier slots is enough to catch every pair: for {4, -1, 4} the clash
        // shows at s = 2, t = 0. Empty slots never clash, since h is not -1 here.
        for (int t = 0; t < s; ++t)
            if (team.ravudeBattle[static_cast<size_t>(t)] == h)
                return fmt::format("hero {} is in two slots", h);
        if (auto why = CheckHero(team.InfoHero[static_cast<size_t>(s)], h, fmt::format("InfoHero[{}]", s));
            !why.empty())
            return why;
        ++placed;
    }
    // Three empty slots pass the loop untouched, so an empty team has to be refused here.
    if (placed == 0) return "the team holds no hero";
    if (!InRange(team.idPet, -1, kMaxPet)) return fmt::format("the pet is {}", team.idPet);
    if (auto why = CheckLevels(talents.talentAttack, 14, 3, "talentAttack"); !why.empty()) return why;
    if (auto why = CheckLevels(talents.talentDefense, 12, 3, "talentDefense"); !why.empty()) return why;
    if (auto why = CheckLevels(talents.talentSupport, 13, 3, "talentSupport"); !why.empty()) return why;
    return {};
}

std::optional<Opponent> Read(const DataUserArena& record, std::string& why) {
    Opponent o;
    // A text that fails to parse returns at once, so Check never sees a half-filled team.
    if (auto status = services::JsonRecord::FromJson(record.teamInfo, o.team); !status) {
        why = "teamInfo: " + status.Message();
        return std::nullopt;
    }
    if (auto status = services::JsonRecord::FromJson(record.talent, o.talents); !status) {
        why = "talent: " + status.Message();
        return std::nullopt;
    }
    // The assignment also clears any text the caller left in why, so it is empty on success.
    why = Check(o.team, o.talents);
    if (!why.empty()) return std::nullopt;
    return o;
}

}  // namespace ArenaRecord
