#pragma once
// DataController: the process-wide lists of loaded records (the table-built catalogues and stat rows, the
// player's saved records, the drops of the last battle, the current arena opponent) and the lookups by id.
// Never instantiated; every member is static and lives for the whole run. Lookups scan their list from the
// start, return the first matching record itself (shared, not copied) and return none when nothing matches.
#include <cstddef>
#include <memory>
#include <vector>

#include "game/data/DataUserArena.h"
#include "game/data/EnemiesStat.h"
#include "game/data/HeroAttribute.h"
#include "game/data/HeroInfo.h"
#include "game/data/HeroQualityAttribute.h"
#include "game/data/HeroStat.h"
#include "game/data/InfoSkin.h"
#include "game/data/InfoTeamSave.h"
#include "game/data/ItemAwakenInfo.h"
#include "game/data/ItemController.h"
#include "game/data/ItemsRefresh.h"
#include "game/data/MissionMain.h"
#include "game/data/PotionController.h"
#include "game/data/RecordList.h"
#include "game/data/SkinRavude.h"
#include "game/data/SpawnEnemiesStg.h"
#include "game/data/StageInfo.h"
#include "game/data/StageTexts.h"
#include "services/Status.h"

class DataController {
public:
    DataController() = delete;

    static constexpr int kEventMissionCount = 14;

    static inline std::shared_ptr<DataUserArena> _DataCompetitor;  // the arena opponent picked
    static inline RecordList<InfoTeamSave> ListInfoSave;
    static inline RecordList<ItemController> Items;            // the item catalogue
    static inline RecordList<ItemController> ItemBags;         // the player's bag, worn items included
    static inline RecordList<ItemController> ItemDropShow;     // items gained in the current or last battle
    static inline RecordList<HeroInfo> ListHeroInfo;           // in hero-id order
    static inline RecordList<HeroStat> ListHeroStat;           // index = hero id
    static inline RecordList<MissionMain> ListMissionSystem;   // ids below 1000
    static inline RecordList<MissionMain> ListMissionDaily;    // ids 1000 and above
    static inline RecordList<MissionMain> ListMissionEvent;    // 14 records
    static inline RecordList<MissionMain> ListMissionSpecial;  // one per hero id
    static inline RecordList<StageInfo> ListStageInfo;
    static inline RecordList<ItemsRefresh> ListItemRefresh;   // the item shop's offers
    static inline RecordList<ItemsRefresh> ListItemChaoGate;  // the chaos-gate shop's offers
    static inline RecordList<PotionController> ListPotion;
    static inline std::vector<int> ListNewMonster;  // monsters the player has met
    static inline RecordList<SpawnEnemiesStg> ListDataSpawnEnemies;
    static inline RecordList<EnemiesStat> ListStatEnemies;
    static inline RecordList<HeroAttribute> ListHeroAttribute;
    static inline RecordList<HeroQualityAttribute> ListHeroQualityAttribute;
    static inline RecordList<ItemAwakenInfo> ListItemAwaken;
    static inline RecordList<SkinRavude> ListSkinRavude;  // index = skin index of the catalogue
    static inline RecordList<InfoSkin> ListInfoSkin;      // the skin catalogue

    static std::shared_ptr<HeroInfo> GetHeroByID(int id);
    // Matches type, level id and colour, and the hero id only for weapons (0) and artifacts (2).
    static std::shared_ptr<ItemController> GetInfoItemBytype(int type, int levelID, int color, int heroID);
    // Searches the system missions for an id below 1000, else the daily missions.
    static std::shared_ptr<MissionMain> GetMissionMainByID(int id);
    static std::shared_ptr<EnemiesStat> GetStatEnemiesByID(int id);
    static std::shared_ptr<MissionMain> GetMissionEventByID(int id);
    static std::shared_ptr<MissionMain> GetMissionSpecialByID(int id);
    static std::shared_ptr<SpawnEnemiesStg> GetStageInfoSpawnByIDStage(int id);
    static std::shared_ptr<StageInfo> GetStageInfoByIDStage(int id);
    static std::shared_ptr<SkinRavude> GetSkinHero(int idHr);
    static std::shared_ptr<HeroStat> GetStatHeroByID(int id);
    static std::shared_ptr<HeroAttribute> GetAttributeHeroByID(int id);
    static std::shared_ptr<HeroQualityAttribute> GetQualityAttributeHeroByID(int id, int quality,
                                                                             int levelquality);
    static std::shared_ptr<ItemAwakenInfo> GetListItemInfoAwaken(int levelID, int color, int levelEnhance);
    static std::shared_ptr<ItemController> GetListItemByID(int id);

    // The title scene's conversion of the table reader's last reading: appends, in row order and without
    // clearing, one stage record per stage row (with the texts at the same position of the four per-stage
    // lists), one wave row, catalogue item, hero stat row, monster stat row, growth row, quality step row,
    // awakening row and skin per table row. All or nothing: it refuses, naming the reason and appending
    // nothing, when the tables were not read or a per-stage list is shorter than the stage table.
    // A catalogue item keeps only the crafting materials whose id and count are both above 0, in pairs.
    static services::Status AppendTableRecords(const StageTexts& texts);
    // Pads the event missions (typeMission 3) to 14 records and the special missions (typeMission 4) to one
    // per hero, each new record numbered by its index.
    static void PadMissionLists(size_t heroCount);
    // Empties every list and drops the opponent, as at process start.
    static void ClearAll();
};
