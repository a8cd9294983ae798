#pragma once
// ArenaRecord: the arena opponent's defence team, read from the record the arena server sent
// (DataUserArena's JSON texts "teamInfo" and "talent"). The record is another player's upload: a text
// that does not parse, or any value out of range (a hero id, a level, a skill or talent level, an array's
// length, an item count, a stat), refuses the whole record with the reason, so that no bad record can
// crash the fight or field absurd stats.
#include <optional>
#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "game/data/HeroInfoObs.h"
#include "game/data/ItemControllerObs.h"
#include "game/data/TalentArena.h"

class DataUserArena;

// One hero of the stored team: its level, the items it wears and its hero record.
struct InfoHeroArena {
    int levelHero = 1;
    std::vector<ItemControllerObs> listItem;
    HeroInfoObs heroInfo;

    void Fields(engine::FieldVisitor& f) {
        f("levelHero", levelHero);
        f("listItem", listItem);
        f("heroInfo", heroInfo);
    }
};

// The stored team: hero ids by slot (-1 empty), the three heroes by slot, and the pet (-1 none).
struct InfoTeamArena {
    std::vector<int> ravudeBattle{-1, -1, -1};
    std::vector<InfoHeroArena> InfoHero = std::vector<InfoHeroArena>(3);
    int idPet = -1;

    void Fields(engine::FieldVisitor& f) {
        f("ravudeBattle", ravudeBattle);
        f("InfoHero", InfoHero);
        f("idPet", idPet);
    }
};

namespace ArenaRecord {

// The bounds a stored team is held to.
inline constexpr int kTeamSlots = 3;
inline constexpr int kMaxItems = 9;            // nine worn slots
inline constexpr int kMaxQuality = 4;          // quality tiers 0 to 4
inline constexpr int kMaxLevelQuality = 10;    // steps within a quality
inline constexpr int kMaxItemLevel = 30;       // upgrade levels of an item
inline constexpr int kMaxSetLevel = 12;        // item level ids index the 13 set counters
inline constexpr float kMaxItemStat = 100000;  // no item stat of the game comes near
inline constexpr int kMaxPercent = 100;        // special affix and awakening percents
inline constexpr int kMaxPet = 99;

struct Opponent {
    InfoTeamArena team;
    TalentArena talents;
};

// The opponent of the record, or none with the reason in why.
std::optional<Opponent> Read(const DataUserArena& record, std::string& why);
// The reason a decoded team is refused, empty when it is sound.
std::string Check(const InfoTeamArena& team, const TalentArena& talents);

}  // namespace ArenaRecord
