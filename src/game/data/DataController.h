#pragma once
// DataController: the lists of loaded records (the table-built catalogues and stat rows, the player's saved
// records, the drops of the last battle, the current arena opponent) and the lookups by id. One belongs to
// the game context of each engine (GameContext), so a new engine starts with every list empty; code reaches
// it as DataController::Get(). Lookups scan their list from the start, return the first matching record
// itself (shared, not copied) and return none when nothing matches.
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
    DataController() = default;
    DataController(const DataController&) = delete;
    DataController& operator=(const DataController&) = delete;

    // The DataController of the running engine's game context.
    static DataController& Get();

    static constexpr int kEventMissionCount = 14;

    std::shared_ptr<DataUserArena> _DataCompetitor;  // the arena opponent picked
    RecordList<InfoTeamSave> ListInfoSave;
    RecordList<ItemController> Items;            // the item catalogue
    RecordList<ItemController> ItemBags;         // the player's bag, worn items included
    RecordList<ItemController> ItemDropShow;     // items gained in the current or last battle
    RecordList<HeroInfo> ListHeroInfo;           // in hero-id order
    RecordList<HeroStat> ListHeroStat;           // index = hero id
    RecordList<MissionMain> ListMissionSystem;   // ids below 1000
    RecordList<MissionMain> ListMissionDaily;    // ids 1000 and above
    RecordList<MissionMain> ListMissionEvent;    // 14 records
    RecordList<MissionMain> ListMissionSpecial;  // one per hero id
    RecordList<StageInfo> ListStageInfo;
    RecordList<ItemsRefresh> ListItemRefresh;   // the item shop's offers
    RecordList<ItemsRefresh> ListItemChaoGate;  // the chaos-gate shop's offers
    RecordList<PotionController> ListPotion;
    std::vector<int> ListNewMonster;  // monsters the player has met
    RecordList<SpawnEnemiesStg> ListDataSpawnEnemies;
    RecordList<EnemiesStat> ListStatEnemies;
    RecordList<HeroAttribute> ListHeroAttribute;
    RecordList<HeroQualityAttribute> ListHeroQualityAttribute;
    RecordList<ItemAwakenInfo> ListItemAwaken;
    RecordList<SkinRavude> ListSkinRavude;  // index = skin index of the catalogue
    RecordList<InfoSkin> ListInfoSkin;      // the skin catalogue

    std::shared_ptr<HeroInfo> GetHeroByID(int id);
    // Matches type, level id and colour, and the hero id only for weapons (0) and artifacts (2).
    std::shared_ptr<ItemController> GetInfoItemBytype(int type, int levelID, int color, int heroID);
    // Searches the system missions for an id below 1000, else the daily missions.
    std::shared_ptr<MissionMain> GetMissionMainByID(int id);
    std::shared_ptr<EnemiesStat> GetStatEnemiesByID(int id);
    std::shared_ptr<MissionMain> GetMissionEventByID(int id);
    std::shared_ptr<MissionMain> GetMissionSpecialByID(int id);
    std::shared_ptr<SpawnEnemiesStg> GetStageInfoSpawnByIDStage(int id);
    std::shared_ptr<StageInfo> GetStageInfoByIDStage(int id);
    std::shared_ptr<SkinRavude> GetSkinHero(int idHr);
    std::shared_ptr<HeroStat> GetStatHeroByID(int id);
    std::shared_ptr<HeroAttribute> GetAttributeHeroByID(int id);
    std::shared_ptr<HeroQualityAttribute> GetQualityAttributeHeroByID(int id, int quality, int levelquality);
    std::shared_ptr<ItemAwakenInfo> GetListItemInfoAwaken(int levelID, int color, int levelEnhance);
    std::shared_ptr<ItemController> GetListItemByID(int id);

    // The title scene's conversion of the table reader's last reading: appends, in row order and without
    // clearing, one stage record per stage row (with the texts at the same position of the four per-stage
    // lists), one wave row, catalogue item, hero stat row, monster stat row, growth row, quality step row,
    // awakening row and skin per table row. All or nothing: it refuses, naming the reason and appending
    // nothing, when the tables were not read or a per-stage list is shorter than the stage table.
    // A catalogue item keeps only the crafting materials whose id and count are both above 0, in pairs.
    services::Status AppendTableRecords(const StageTexts& texts);
    // Pads the event missions (typeMission 3) to 14 records and the special missions (typeMission 4) to one
    // per hero, each new record numbered by its index.
    void PadMissionLists(size_t heroCount);
};
