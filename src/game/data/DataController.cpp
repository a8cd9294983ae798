/*
 * Turns the rows of the last table reading into the record lists the game searches, and answers
 * lookups on those lists. AppendTableRecords needs a successful CSVReader reading first; it builds
 * new shared records for each table and only then adds them to the member lists. The lookups share
 * one linear search that hands back the stored record itself, so a change made through one result
 * is seen by later callers. PadMissionLists tops up the event and special mission lists without
 * touching the records already there.
 */
#include "game/data/DataController.h"

#include <fmt/format.h>

#include "game/GameContext.h"
#include "game/data/CSVReader.h"

namespace {

// Scans from the front and skips null entries, so match may dereference freely. With duplicates
// the earliest record in the list wins, and no match gives null, which callers have to check for.
template <class T, class Match>
std::shared_ptr<T> First(const RecordList<T>& list, Match match) {
    for (const auto& record : list) {
        if (record && match(*record)) return record;
    }
    return nullptr;
}

// Joins with underscores: {3, 5} becomes "3_5", {7} becomes "7", and an empty list becomes "0"
// rather than empty text.
std::string JoinList(const std::vector<int>& values) {
    if (values.empty()) return "0";
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += '_';
        text += std::to_string(values[i]);
    }
    return text;
}

// Builds the catalogue record of one item row. The arguments of Create are positional and include
// long runs of plain numbers, so a swapped pair can compile unnoticed; keep them in step with its
// declaration.
std::shared_ptr<ItemController> CatalogueItem(const ::Items& row) {
    // Keep the material lists paired: a 0 in one list drops the pair, never shifts the rest.
    std::vector<int> ids, counts;
    for (auto [id, count] : ItemController::MaterialPairs(row.idMaterial, row.numberMaterial)) {
        // Both halves are pushed together, so entry n of one joined text belongs to entry n of the
        // other. A row without pairs gives "0" for both.
        ids.push_back(id);
        counts.push_back(count);
    }
    const std::vector<int> zeros(ItemController::kAffixSlots, 0);
    ItemStats stats;
    stats.HP = static_cast<float>(row.hp);
    stats.ATK = row.attack;
    stats.Armor = row.armor;
    stats.AntiMagic = row.antimagic;
    stats.Speed = static_cast<float>(row.speed);
    stats.AtkSpeed = static_cast<float>(row.atkspeed);
    stats.Dodge = static_cast<float>(row.dodge);
    stats.Crit = row.crit;
    stats.CritDamage = static_cast<float>(row.critdamage);
    return ItemController::Create(row.id, row.itemType, row.level, row.color, row.heroID, 1, row.levelWear,
                                  -1, 0, row.nameImage, stats, row.hpSub, row.attackSub, row.armorSub,
                                  row.antimagicSub, row.speedSub, row.atkSpeedSub, row.dodgeSub, row.critSub,
                                  row.upgradeCost, row.upgradeGem, row.priceSell, 0, 0, 0, 0, JoinList(ids),
                                  JoinList(counts), row.priceCraft, 0, 0, 0, zeros, zeros);
}

}  // namespace

// Nothing is cached here: the controller is asked of the current GameContext on each call.
DataController& DataController::Get() {
    return GameContext::Get().dataController();
}

std::shared_ptr<HeroInfo> DataController::GetHeroByID(int id) {
    return First(ListHeroInfo, [id](const HeroInfo& r) { return r.id == id; });
}

// The hero counts only for types 0 and 2. A search for type 1 with hero 5 returns the first type 1
// record of that level and colour, whatever its heroID.
std::shared_ptr<ItemController> DataController::GetInfoItemBytype(int type, int levelID, int color,
                                                                  int heroID) {
    return First(Items, [=](const ItemController& r) {
        if (r.type != type || r.levelID != levelID || r.colour != color) return false;
        return (type != 0 && type != 2) || r.heroID == heroID;
    });
}

std::shared_ptr<MissionMain> DataController::GetMissionMainByID(int id) {
    // The id alone picks the list: 999 is looked up among the system missions, 1000 among the
    // daily ones. A record stored in the other list is not found.
    const auto& list = id < 1000 ? ListMissionSystem : ListMissionDaily;
    return First(list, [id](const MissionMain& r) { return r.idMission == id; });
}

std::shared_ptr<EnemiesStat> DataController::GetStatEnemiesByID(int id) {
    return First(ListStatEnemies, [id](const EnemiesStat& r) { return r.id == id; });
}

// Event missions have their own list and lookup, as the special ones do. PadMissionLists numbers
// both from the list position, so the same number can occur in each and the caller must pick the
// right method.
std::shared_ptr<MissionMain> DataController::GetMissionEventByID(int id) {
    return First(ListMissionEvent, [id](const MissionMain& r) { return r.idMission == id; });
}

std::shared_ptr<MissionMain> DataController::GetMissionSpecialByID(int id) {
    return First(ListMissionSpecial, [id](const MissionMain& r) { return r.idMission == id; });
}

std::shared_ptr<SpawnEnemiesStg> DataController::GetStageInfoSpawnByIDStage(int id) {
    return First(ListDataSpawnEnemies, [id](const SpawnEnemiesStg& r) { return r.id == id; });
}

std::shared_ptr<StageInfo> DataController::GetStageInfoByIDStage(int id) {
    return First(ListStageInfo, [id](const StageInfo& r) { return r.idStage == id; });
}

// Gives the hero's first entry in ListSkinRavude, which is a different list from the ListInfoSkin
// filled by AppendTableRecords.
std::shared_ptr<SkinRavude> DataController::GetSkinHero(int idHr) {
    return First(ListSkinRavude, [idHr](const SkinRavude& r) { return r.heroID == idHr; });
}

std::shared_ptr<HeroStat> DataController::GetStatHeroByID(int id) {
    return First(ListHeroStat, [id](const HeroStat& r) { return r.id == id; });
}

std::shared_ptr<HeroAttribute> DataController::GetAttributeHeroByID(int id) {
    return First(ListHeroAttribute, [id](const HeroAttribute& r) { return r.id == id; });
}

// All three values must match, since a hero can have one record per quality and level step.
std::shared_ptr<HeroQualityAttribute> DataController::GetQualityAttributeHeroByID(int id, int quality,
                                                                                  int levelquality) {
    return First(ListHeroQualityAttribute, [=](const HeroQualityAttribute& r) {
        return r.id == id && r.quality == quality && r.levelquality == levelquality;
    });
}

std::shared_ptr<ItemAwakenInfo> DataController::GetListItemInfoAwaken(int levelID, int color,
                                                                      int levelEnhance) {
    return First(ListItemAwaken, [=](const ItemAwakenInfo& r) {
        return r.levelID == levelID && r.color == color && r.levelEnhance == levelEnhance;
    });
}

// Searches ItemBags by ItemID, not the catalogue in Items, which GetInfoItemBytype searches.
std::shared_ptr<ItemController> DataController::GetListItemByID(int id) {
    return First(ItemBags, [id](const ItemController& r) { return r.ItemID == id; });
}

// Fails without changing any list when the last reading failed or a text list is too short. It
// adds to the lists and does not clear them, so a second successful call puts a second set of
// records behind the first.
services::Status DataController::AppendTableRecords(const StageTexts& texts) {
    // The status starts as a failure, so a call before the first reading stops here. So does a
    // call after a failed re-reading, even though the rows of the earlier reading are still kept.
    if (!CSVReader::LastReading()) {
        return services::Status::Failure("the data lists are not filled: " +
                                         CSVReader::LastReading().Message());
    }
    const size_t stages = CSVReader::Rows().dataStage.size();
    const struct {
        const char* name;
        const std::vector<std::string>& list;
    } lists[] = {{"reward texts", texts.bonusData},
                 {"normal cup texts", texts.cupData},
                 {"hard cup texts", texts.cupDataHard},
                 {"hell cup texts", texts.cupDataHell}};
    for (const auto& l : lists) {
        // Entry k of every text list belongs to stage row k, so each list needs at least as many
        // entries as there are stages. With 60 stages, 59 texts fail and 61 pass, the last one
        // being ignored. This check is what makes the indexing by k below valid.
        if (l.list.size() < stages) {
            return services::Status::Failure(
                fmt::format("the data lists are not filled: the stage table has {} stages but the {} hold {}",
                            stages, l.name, l.list.size()));
        }
    }

    // Build everything first, then append, so the lists are never left half filled.
    RecordList<StageInfo> stageInfos;
    for (size_t k = 0; k < stages; ++k) {
        const StageData& row = CSVReader::Rows().dataStage[k];
        // The first argument is the row's position, passed separately from the table's own index
        // column. Rows the reader skips take no position, so the texts must line up with the rows
        // read, not with the lines of the table.
        stageInfos.push_back(StageInfo::Create(static_cast<int>(k), row.index, texts.bonusData[k],
                                               texts.cupData[k], texts.cupDataHard[k], texts.cupDataHell[k],
                                               row.energy, row.energyHard, row.energyHell));
    }
    RecordList<SpawnEnemiesStg> waves;
    for (const SpawnEnemiesData& r : CSVReader::Rows().dataSpawns) {
        waves.push_back(SpawnEnemiesStg::Create(
            r.id, r.Monsterlevel, r.MonsterlevelAP, r.MonsterlevelHP, r.MonsterlevelArmor, r.MonsterlevelHard,
            r.MonsterlevelAPHard, r.MonsterlevelHPHard, r.MonsterlevelArmorHard, r.MonsterlevelHell,
            r.MonsterlevelAPHell, r.MonsterlevelHPHell, r.MonsterlevelArmorHell, r.MonsterSpawn, r.NumberWave,
            r.NumberSpawnWave1, r.NumberSpawnWave2, r.NumberSpawnWave3));
    }
    RecordList<ItemController> catalogue;
    // Inside this class the plain name Items means the member list, so the row type needs the
    // leading ::.
    for (const ::Items& r : CSVReader::Rows().dataItems) catalogue.push_back(CatalogueItem(r));
    RecordList<HeroStat> heroStats;
    for (size_t k = 0; k < CSVReader::Rows().dataStatHr.size(); ++k) {
        const StatRavude& r = CSVReader::Rows().dataStatHr[k];
        // Heroes are numbered by row position, starting at 0, and not by a column of the table.
        // Inserting or moving a row therefore renumbers the heroes after it.
        heroStats.push_back(HeroStat::Create(static_cast<int>(k), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, r.curattack,
                                             r.curhp, r.curarmor, r.curatkspeed, r.curspeed, r.curarmorpene,
                                             r.curcrit, r.curdodge, r.curtimecd, r.curantimagic, r.energy, 0,
                                             r.iattack, r.ihp, r.iarmor, r.iatkspeed, r.ispeed, r.icrit,
                                             r.idodge, r.itimecd, r.iantimagic, r.ienergy));
    }
    RecordList<EnemiesStat> monsters;
    for (const StatEnemies& r : CSVReader::Rows().dataStatEnemies) {
        monsters.push_back(EnemiesStat::Create(
            r.idEnemies, r.curAttack, r.curHp, r.curArmor, r.curAtkSpeed, r.curSpeed, r.curCrit, r.curDodge,
            r.curArmorPene, r.curTimeCD, r.curAntiMagic, r.iAttack, r.iHp, r.iArmor, r.iAtkSpeed, r.iSpeed,
            r.iCrit, r.iDodge, r.iTimeCD, r.iAntiMagic, r.TimeAtk, r.PercentMove));
    }
    RecordList<HeroAttribute> growth;
    for (const AttributeRavude& r : CSVReader::Rows().dataAttributeRavude) {
        growth.push_back(HeroAttribute::Create(r.id, r.iatk1, r.iatk2, r.iatk3, r.iatk4, r.iatk5, r.ihp1,
                                               r.ihp2, r.ihp3, r.ihp4, r.ihp5, r.iarmor1, r.iarmor2,
                                               r.iarmor3, r.iarmor4, r.iarmor5));
    }
    RecordList<HeroQualityAttribute> steps;
    for (const QualityAttributeRavude& r : CSVReader::Rows().dataQualityAttribute) {
        steps.push_back(HeroQualityAttribute::Create(r.id, r.quality, r.levelquality, r.attack, r.armor, r.hp,
                                                     r.atkSpeed, r.speed, r.crit, r.dodge));
    }
    RecordList<ItemAwakenInfo> awaken;
    for (const InfoItemAwaken& r : CSVReader::Rows().dataInfoItemAwaken) {
        awaken.push_back(
            ItemAwakenInfo::Create(r.id, r.levelID, r.color, r.levelEnhance, r.expAwaken, r.goldAwaken));
    }
    RecordList<InfoSkin> skins;
    for (const SkinData& r : CSVReader::Rows().dataSkin) {
        skins.push_back(InfoSkin::Create(r.idskin, r.type, r.heroID, r.priceSell));
    }

    // No failure is returned from here on. Inserting at the end keeps the existing records and
    // their order, so for equal keys the lookups go on returning the older record.
    auto append = [](auto& to, auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(ListStageInfo, stageInfos);
    append(ListDataSpawnEnemies, waves);
    append(Items, catalogue);
    append(ListHeroStat, heroStats);
    append(ListStatEnemies, monsters);
    append(ListHeroAttribute, growth);
    append(ListHeroQualityAttribute, steps);
    append(ListItemAwaken, awaken);
    append(ListInfoSkin, skins);
    return services::Status::Success();
}

// Only adds what is lacking: a list that is already long enough stays as it is, and none is
// shortened.
void DataController::PadMissionLists(size_t heroCount) {
    while (ListMissionEvent.size() < static_cast<size_t>(kEventMissionCount)) {
        // The size is read before the push, so each new record is numbered with the position it
        // will take: a list of 2 gets numbers 2, 3 and so on up to kEventMissionCount - 1.
        ListMissionEvent.push_back(
            MissionMain::Create(static_cast<int>(ListMissionEvent.size()), 3, 0, 0, 0));
    }
    while (ListMissionSpecial.size() < heroCount) {
        ListMissionSpecial.push_back(
            MissionMain::Create(static_cast<int>(ListMissionSpecial.size()), 4, 0, 0, 0));
    }
}
