/*
 * Turns arena star counts into medals, season rewards and display values, and keeps the shop's
 * fixed table of offers with what each one grants. Most functions are pure calculations;
 * GrantOffer, SpendGems and CopyOwnRecord change the player's state. CheckMedalChange yields a
 * change that MedalWalk spells out as animation names, and MedalSkeletonTier reads the tier back
 * out of such a name. The shop functions look their row up through OfferOf, so they agree on which
 * ids exist. TeamInfoOf and TalentOf build the JSON texts that an upload carries.
 */
#include "online/arena/ArenaRules.h"

#include <algorithm>
#include <array>

#include "flow/setup/ArenaRecord.h"
#include "game/data/DataController.h"
#include "game/data/DataUserArena.h"
#include "game/data/HeroInfo.h"
#include "game/data/ItemController.h"
#include "game/data/TalentArena.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailSystem.h"
#include "meta/ravude/SetDataRavude.h"
#include "services/JsonRecord.h"

namespace arena {
namespace {

// Tiers count from 0 here, while animation names and rewards count from 1, so the top tier appears
// as 7.
constexpr int kTopTier = 6;
constexpr int kCounterFrom = 105;  // from here a counter of stars - 104 replaces the star row
constexpr int kLastDrawn = kCounterFrom - 1;
constexpr int kStarsShown = 5;

// The index in this table is the idShop sent to the back end, so the order of rows must match the
// back end's. A soulHero of 0 or more marks hero souls; otherwise a positive material names the
// material, and 0 means soul stones.
constexpr std::array<Offer, kOffers> kShop = {{
    {"MaterialSoul_7", 25, 1, 7, 0},
    {"MaterialUpgrade_0", 15, 1, -1, 100},
    {"MaterialUpgrade_1", 15, 1, -1, 101},
    {"MaterialUpgrade_2", 15, 1, -1, 102},
    {"MaterialUpgrade_3", 60, 1, -1, 103},
    {"MaterialUpgrade_4", 60, 1, -1, 104},
    {"MaterialUpgrade_5", 60, 1, -1, 105},
    {"MaterialSpecial_0", 180, 1, -1, 1000},
    {"MaterialSpecial_1", 450, 1, -1, 1001},
    {"SoulStone", 50, 50, -1, 0},
    {"MaterialSoul_13", 120, 1, 13, 0},
    {"MaterialSoul_14", 120, 1, 14, 0},
}};

}  // namespace

// Clamps to 0 to 104, so a count that belongs to the counter still draws as a star row.
int ResultStars(int stars) {
    return std::min(std::max(0, stars), kLastDrawn);
}

// The remainder within the tier picks the colour in steps of five and then the lit stars: a
// remainder of 7 gives colour 1 and 7 - 5 + 1 = 3 lit. From 105 stars the remainder is fixed at a
// full tier.
SeasonEndLook SeasonEndMedal(int stars) {
    stars = std::max(0, stars);
    SeasonEndLook look;
    const bool top = stars >= kCounterFrom;
    look.idle = "idle" + std::to_string(top ? kTopTier + 1 : stars / kTierWidth + 1);
    const int r = top ? kTierWidth : stars % kTierWidth;
    look.colour = std::min(r / 5, 2);
    // The cap matters for a full-tier remainder, which may exceed the five stars of the last
    // colour.
    look.lit = std::min(r - 5 * look.colour + 1, kStarsShown);
    return look;
}

// Reports a change when a boundary lies between the two counts. Reaching a boundary counts as up:
// 14 to 15 gives type 0, 15 to 14 gives type 1. A new season reports nothing.
std::optional<MedalChange> CheckMedalChange(int shown, int now, bool newSeason) {
    if (newSeason) return std::nullopt;
    static constexpr std::array<int, 6> kBoundaries = {15, 30, 45, 60, 90, 105};
    for (int b : kBoundaries) {
        const bool up = shown < b && b <= now;
        const bool down = now < b && b <= shown;
        if (up || down)
            return MedalChange{up ? 0 : 1, std::min(shown / kTierWidth, kTopTier),
                               std::min(now / kTierWidth, kTopTier)};
    }
    return std::nullopt;
}

// Alternates resting and moving animations, one tier at a time: from 0 to 2 gives idle1, up12,
// idle2, up23, idle3. Equal tiers give a single idle.
std::vector<std::string> MedalWalk(const MedalChange& change) {
    std::vector<std::string> names;
    int shown = change.from;
    names.push_back("idle" + std::to_string(shown + 1));
    const int step = change.type == 0 ? 1 : -1;
    // The range test ends the walk even if the type points away from the target tier.
    while (shown != change.to && shown + step >= 0 && shown + step <= kTopTier) {
        const int next = shown + step;
        names.push_back((change.type == 0 ? "up" : "down") + std::to_string(shown + 1) +
                        std::to_string(next + 1));
        names.push_back("idle" + std::to_string(next + 1));
        shown = next;
    }
    return names;
}

// Gives the tier a move starts from, so "up12" yields 1. A name with no known prefix, or with no
// digit from 1 to 7 after it, yields 0.
int MedalSkeletonTier(const std::string& animation) {
    for (const char* prefix : {"idle", "up", "down"}) {
        const std::string p = prefix;
        if (animation.size() <= p.size() || animation.compare(0, p.size(), p) != 0) continue;
        const char digit = animation[p.size()];
        const int tier = digit - '0';
        return tier >= 1 && tier <= kTopTier + 1 ? tier : 0;
    }
    return 0;
}

// Zero stars still earn tier 1: 70 coins and 40 gems. Every count from 105 up earns the same
// reward.
SeasonReward SeasonRewardOf(int stars) {
    stars = std::max(0, stars);
    SeasonReward reward;
    reward.tier = stars > kLastDrawn ? 7 : stars / kTierWidth + 1;
    reward.within = stars > kLastDrawn ? kTierWidth : stars % kTierWidth;
    reward.coins = reward.tier * 70 + reward.within * 5;
    reward.gems = reward.tier * 40 + reward.within * 3;
    return reward;
}

// The codes and the amounts are parallel lists, gems first, so both must keep the same order.
MailSystem SeasonMail(int id, const SeasonReward& reward, std::string title, std::string body,
                      std::string date) {
    return MailSystem(id, 0, std::move(title), std::move(date), std::move(body),
                      {kSeasonMailGemCode, kSeasonMailCoinCode}, {reward.gems, reward.coins}, 0);
}

// The bonus needs a gap of more than 4. With s = 10, a win against t = 15 gives 12 but against 14
// gives 11; a loss against 5 gives 8. A loss never goes below 0.
StarChange StarsAfter(int s, int t, bool win) {
    StarChange change;
    if (win) {
        change.bonus = s < t - 4 ? 1 : 0;
        change.after = s + 1 + change.bonus;
    } else {
        change.bonus = s > t + 4 ? 1 : 0;
        change.after = std::max(0, s - 1 - change.bonus);
    }
    return change;
}

// 1500 minutes left become 1 day, 1 hour, 0 minutes; with 500 already run, fill is 1500 / 2000 =
// 0.75. Negative inputs count as 0, and a season of no length gives an empty fill instead of a
// division by zero.
SeasonTime SeasonTimeLeft(int minutesLeft, int minutesRun) {
    SeasonTime t;
    const int e = std::max(0, minutesLeft);
    t.days = e / 1440;
    t.hours = (e - t.days * 1440) / 60;
    t.minutes = e - t.hours * 60 - t.days * 1440;
    const int whole = std::max(0, minutesRun) + e;
    t.fill = whole > 0 ? static_cast<float>(e) / static_cast<float>(whole) : 0.0f;
    return t;
}

const Offer* OfferOf(int idShop) {
    return idShop >= 0 && idShop < kOffers ? &kShop[static_cast<size_t>(idShop)] : nullptr;
}

int PictureGroup(int idShop) {
    const Offer* offer = OfferOf(idShop);
    if (!offer) return 1;
    if (offer->soulHero >= 0) return 0;
    return offer->material > 0 ? 1 : 2;
}

std::string OfferPicture(int idShop) {
    const Offer* offer = OfferOf(idShop);
    if (!offer) return {};
    if (offer->soulHero >= 0) return "ImageSoulRavude/" + std::to_string(offer->soulHero);
    if (offer->material > 0) return "ImageMaterial/Material" + std::to_string(offer->material);
    return "Currency/Soul";
}

// Packs the three kinds into one number: souls are 300 plus the hero id, materials 1000 and 1001
// become 3 and 4, those from 100 stay as they are, and stones are 2. An unknown id gives -1.
int OfferReward(int idShop) {
    const Offer* offer = OfferOf(idShop);
    if (!offer) return -1;
    if (offer->soulHero >= 0) return 300 + offer->soulHero;
    if (offer->material >= 1000) return 3 + (offer->material - 1000);
    return offer->material > 0 ? offer->material : 2;
}

std::string OfferTextKey(const std::string& prefix, int idShop) {
    const Offer* offer = OfferOf(idShop);
    return offer ? prefix + offer->name : std::string();
}

// Returns false before changing anything when the id, the hero or the material slot does not
// exist. It takes no payment itself.
bool GrantOffer(GameManager& gm, int idShop) {
    const Offer* offer = OfferOf(idShop);
    if (!offer) return false;
    if (offer->soulHero >= 0) {
        auto hero = DataController::Get().GetHeroByID(offer->soulHero);
        if (!hero) return false;
        hero->soul += offer->count;
        return true;
    }
    if (offer->material >= 100 && offer->material <= 105) {
        const size_t i = static_cast<size_t>(offer->material - 100);
        if (i >= gm.MaterialUpgrade.size()) return false;
        gm.MaterialUpgrade[i] += offer->count;
        // Materials 103 to 105 also advance the ingot event.
        if (offer->material >= 103) gm.progressCollectIngotEvent += offer->count;
        return true;
    }
    if (offer->material >= 1000) {
        const size_t i = static_cast<size_t>(offer->material - 1000);
        if (i >= gm.MaterialCondition.size()) return false;
        gm.MaterialCondition[i] += offer->count;
        return true;
    }
    // What remains is the soul stone offer, which is neither souls nor a material.
    gm.totalStone += offer->count;
    GameManager::LogEarnCurrency("BuyWithPVPCoin", "Stone", offer->count);
    return true;
}

KeyTap OnKeyButton(int keys) {
    return keys < 1 ? KeyTap::ShowReset : KeyTap::KeysLeft;
}

bool CanPay(const GameManager& gm, int gems) {
    return gm.totalGem >= gems;
}

// Does not check the balance, so ask CanPay first or the total can go negative.
void SpendGems(GameManager& gm, int gems, const char* item) {
    gm.totalGem -= gems;
    gm.progressSpendGemEvent += gems;
    GameManager::LogSpendCurrency(item, "Gem", gems);
}

// Overwrites the local counters with the record's values; nothing is merged.
void CopyOwnRecord(GameManager& gm, const DataUserArena& record) {
    gm.starMedalArena = record.star;
    gm.winStreakArena = record.winStreak;
    gm.countTotalLoseArena = record.loseTotal;
    gm.countTotalWinArena = record.winTotal;
    gm.countWinArena = record.winCurrent;
    gm.countLoseArena = record.loseCurrent;
    gm.rankArena = record.rank;
}

// Reads levels, worn items and the pet from the current game state, not from the formation. A
// negative id leaves its slot at the default, so later heroes keep their positions.
std::string TeamInfoOf(const std::vector<int>& formation) {
    const GameManager& gm = GameManager::Get();
    DataController& data = DataController::Get();
    InfoTeamArena team;
    for (size_t i = 0; i < static_cast<size_t>(ArenaRecord::kTeamSlots) && i < formation.size(); ++i) {
        const int id = formation[i];
        if (id < 0) continue;
        team.ravudeBattle[i] = id;
        InfoHeroArena& hero = team.InfoHero[i];
        hero.levelHero =
            static_cast<size_t>(id) < gm.levelHero.size() ? gm.levelHero[static_cast<size_t>(id)] : 1;
        RecordList<ItemController> worn;
        // isUse holds the id of the hero wearing the item.
        for (const auto& item : data.ItemBags)
            if (item && item->isUse == id) worn.push_back(item);
        hero.listItem = ItemController::CreateList(worn);
        if (auto info = data.GetHeroByID(id)) hero.heroInfo = HeroInfo::Create(*info);
    }
    team.idPet = gm.idPet;
    return services::JsonRecord::ToJson(team);
}

std::string TalentOf(const GameManager& gm) {
    TalentArena talent;
    talent.talentAttack = gm.levelTalentAtk;
    talent.talentDefense = gm.levelTalentDef;
    talent.talentSupport = gm.levelTalentSupport;
    return services::JsonRecord::ToJson(talent);
}

// The length is limited first because a formation shorter than the team would otherwise be read
// past its end.
int PowerOf(SetDataRavude& calc, const std::vector<int>& formation) {
    std::vector<int> team(
        formation.begin(),
        formation.begin() +
            std::min<std::ptrdiff_t>(ArenaRecord::kTeamSlots, static_cast<std::ptrdiff_t>(formation.size())));
    return calc.TeamPower(team);
}

// Looks at the team's slots alone; a hero placed beyond them does not count.
bool HasHero(const std::vector<int>& formation) {
    for (size_t i = 0; i < formation.size() && i < static_cast<size_t>(ArenaRecord::kTeamSlots); ++i)
        if (formation[i] >= 0) return true;
    return false;
}

// "user_" counts anywhere in the name, not just at its start.
bool NeedsName(const std::string& name) {
    return name.empty() || name.find("user_") != std::string::npos;
}

}  // namespace arena
