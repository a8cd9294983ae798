/*
 * Plays out a raid's kills without a battle and works out its rewards. SimulateKills draws
 * monsters from the wave row until none are left, rolls each one's drops and passes them to
 * Credit, which either sums them in Kills or credits them to the profile at once. Gold and soul
 * stones are only summed, so the caller has to pay them afterwards. The experience and stage
 * reward functions change nothing and return numbers for the caller to apply.
 */
#include "meta/raid/RaidRules.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "flow/loot/Drops.h"
#include "flow/loot/LootRoller.h"
#include "flow/loot/PickupCredit.h"
#include "flow/loot/PickupTags.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/data/SpawnEnemiesStg.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailItems.h"
#include "meta/results/StageClear.h"

namespace raid {

namespace {

using namespace PickupTags;

// An equipment piece of colour k: a weapon (with its hero) or one of the six worn kinds, never a red item or
// an artifact, of the stage's band. It goes into the bag, or into the raid's mail when the bag is full.
void DropItem(Kills& kills, int colour, int stage, engine::RandomSource& rng, SetDataItemsInGame& roller) {
    // The upper bound is excluded, so a runs from 2 to 8; 2 stands for a weapon and becomes type
    // 0, which leaves types 0 and 3 to 8, equally likely. Only a weapon gets a hero, 0 to 3; the
    // others pass -1.
    const int a = rng.Range(2, 9);
    const int type = a == 2 ? 0 : a;
    const int hero = a == 2 ? rng.Range(0, 4) : -1;
    const int levelID = ItemDrop::LevelIdFor(stage, type, rng);
    auto entry = DataController::Get().GetInfoItemBytype(type, levelID, colour, hero);
    if (!entry) {
        engine::Log::Warning("raid: the catalogue has no item of type {}, level {}, colour {}, hero {}", type,
                             levelID, colour, hero);
        return;
    }
    // The stats must be rolled before either branch, which takes the finished piece from the
    // roller. Room is checked for each piece, as earlier drops of the same raid may have filled
    // the bag.
    roller.RandomStatItem(entry);
    if (MailItems::BagHasRoom(1))
        kills.ListItemDrop.push_back(roller.CreateBagItem());
    else
        kills.itemsMailed.push_back(roller.BuildItem());
}

void Credit(Kills& kills, const LootDrop& drop, int stage, engine::RandomSource& rng,
            SetDataItemsInGame& roller) {
    if (drop.tag == GOLD_DROP || drop.tag == GOLD_SMALL_DROP) {
        kills.coinDrop += drop.number;
    } else if (drop.tag == SOUL_DROP) {
        kills.soulDrop += drop.number;
    } else if (drop.tag == ITEM_DROP) {
        DropItem(kills, drop.type, stage, rng, roller);
    } else {
        // Gems, materials, tokens and event items are credited as a picked-up battle drop is; the codes the
        // battle's list receives belong to this raid's list.
        auto& shown = GameManager::Get().AllDropMaterial;
        // CreditDrop appends its codes to the profile's shared list. The new tail is copied into
        // this raid's list and then cut off: with 3 codes before and 5 after, the last 2 move and
        // the shared list is back to 3.
        const size_t before = shown.size();
        PickupCredit::CreditDrop(drop.tag, drop.number, drop.type, 0, false);
        // Just a tally, as CreditDrop has already credited the gems; paying gemDrop out again
        // would double them.
        if (drop.tag == GEM_DROP) kills.gemDrop += drop.number;
        kills.AllDropMaterial.insert(kills.AllDropMaterial.end(), shown.begin() + static_cast<long>(before),
                                     shown.end());
        shown.resize(before);
    }
}

}  // namespace

Kills SimulateKills(const SpawnEnemiesStg& row, int difficulty, int stage, engine::RandomSource& rng,
                    SetDataItemsInGame& roller) {
    Kills kills;
    kills.monsterLevel = row.LevelsOf(difficulty).level;
    auto pool = row.MonsterPool();
    if (!pool) {
        engine::Log::Warning("raid: stage {} has an unreadable monster list '{}'", stage, row.MonsterSpawn);
        return kills;
    }
    // Ids and counts are paired by position, so the longer list is cut to the shorter. Ids 4, 9, 2
    // with counts 2, 3 leave two kinds and five monsters.
    std::vector<int> ids = pool->ids, counts = pool->counts;
    ids.resize(std::min(ids.size(), counts.size()));
    counts.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        if (counts[i] < 1) {
            ids.erase(ids.begin() + static_cast<long>(i));
            counts.erase(counts.begin() + static_cast<long>(i));
            // Steps back because the next entry has moved into this position; at 0 the unsigned
            // index wraps and the loop's ++i brings it back to 0.
            --i;
            continue;
        }
        kills.numberMonster += counts[i];
    }
    LootRoller loot(rng, difficulty, kills.monsterLevel, LootRoller::Rules::Raid);
    while (!ids.empty()) {
        // Picks among the kinds still left, not among single monsters: with counts 1 and 3 the
        // first kill is either kind with equal chance.
        const size_t i = static_cast<size_t>(rng.Range(0, static_cast<int>(ids.size())));
        const int id = ids[i];
        if (--counts[i] < 1) {
            ids.erase(ids.begin() + static_cast<long>(i));
            counts.erase(counts.begin() + static_cast<long>(i));
        }
        kills.order.push_back(id);
        for (const LootDrop& drop : loot.Roll(id, false)) Credit(kills, drop, stage, rng, roller);
    }
    return kills;
}

int HeroExpTotal(int numberMonster, int monsterLevel) {
    return static_cast<int>(static_cast<double>(numberMonster) * monsterLevel * 1.5);
}

// Whole-number division drops the fraction, and doubling comes last. 7 monsters of level 3 give 31
// in total; three heroes get 21 each, or 42 when doubled. A team size other than 1 to 3 gives 0.
int HeroExpShare(int total, int heroes, bool doubleExp) {
    int share = heroes == 1 ? total : heroes == 2 ? total * 4 / 5 : heroes == 3 ? total * 7 / 10 : 0;
    return doubleExp ? share * 2 : share;
}

StageReward FiveStarReward(const std::string& bonusText, int difficulty) {
    const auto entry = stageclear::StageReward(bonusText, kStars);
    if (!entry) {
        engine::Log::Error("raid: a stage reward text without an entry for five stars");
        return {};
    }
    const BonusInfo scaled = stageclear::DifficultyScale(difficulty, *entry);
    return {scaled.gold, scaled.soul};
}

}  // namespace raid
