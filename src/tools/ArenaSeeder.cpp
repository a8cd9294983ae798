/*
 * Builds random arena bots and posts them one at a time to the back end. AddBot runs the loop; for
 * each bot RandomFollowTOP stores the star, draws the levels and a name, and SetInfoTeam then
 * picks two heroes, equips them and adds up their power. The star and levels are also kept in
 * members of the seeder, which the item methods read instead of taking parameters, so they must be
 * set before SetInfoTeam runs. Form turns the finished bot into the posted fields.
 */
#include "tools/ArenaSeeder.h"

#include <algorithm>
#include <numeric>

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravude/SetPowerHero.h"
#include "services/JsonRecord.h"
#include "tools/AdminPost.h"
#include "tools/BotNames.h"

namespace ravude::tools {

namespace {

constexpr int kHeroPool = 7;  // bots field heroes 0 to 6
constexpr int kSkills = 6;

// draw01 must be 0 or 1 and picks one of the two ids of the level's band: hero level 12 gives 3 or
// 4. Bands share no id, so the results from level 6 up run from 1 to 8.
int LevelIdOfHero(int levelHero, int draw01) {
    if (levelHero < 6) return 0;
    if (levelHero <= 9) return 1 + draw01;
    if (levelHero <= 14) return 3 + draw01;
    if (levelHero <= 19) return 5 + draw01;
    return 7 + draw01;
}

}  // namespace

services::HttpFields ArenaBot::Form() const {
    InfoTeamArena team = _infoTeam;
    // SetTalentArena gives the same talents at each call, so these match the ones SetInfoTeam
    // counted into the power.
    TalentArena talents = ArenaSeeder::SetTalentArena();
    return {{"InsertBot", ""},
            {"userID", "Bot_" + _name},
            {"userName", _name},
            {"star", std::to_string(star)},
            {"levelTeam", std::to_string(levelTeam)},
            {"power", std::to_string(power)},
            {"teamInfo", services::JsonRecord::ToJson(team)},
            {"talent", services::JsonRecord::ToJson(talents)},
            {"country", _country},
            {"avatar", _avatar}};
}

TalentArena ArenaSeeder::SetTalentArena() {
    TalentArena talents;
    // Sets the first three entries of each list to 1 without resizing, so the lists must be
    // created with at least three.
    for (std::vector<int>* list : {&talents.talentAttack, &talents.talentDefense, &talents.talentSupport})
        std::fill(list->begin(), list->begin() + 3, 1);
    return talents;
}

// The limits rise, so each test sees just the stars the earlier ones refused: star 12 gets {7, 8,
// 9, 10}. RandomFollowTOP uses the result as the bounds of its two level draws.
ArenaSeeder::Levels ArenaSeeder::LevelsOfStar(int star) {
    if (star < 5) return {3, 5, 3, 5};
    if (star <= 9) return {6, 7, 7, 8};
    if (star <= 14) return {7, 8, 9, 10};
    if (star <= 29) return {9, 13, 11, 15};
    if (star <= 44) return {14, 18, 16, 20};
    return {19, 25, 21, 27};
}

// CalculateItems asks the catalogue for this colour. An entry of colour 2, wanted from star 20 up,
// gets the largest raise and can carry a second sub-stat.
int ArenaSeeder::ColourOfStar(int star) {
    if (star <= 14) return 0;
    if (star <= 19) return 1;
    return 2;
}

// Copies the stats that matter for the type from the catalogue entry to a new item, draws the
// sub-stats, then raises the main stats by the item level, which is the team's level. The entry
// itself is only read. i becomes both the item's id and its list position, so callers must pass a
// different one for each item of a team.
std::shared_ptr<ItemController> ArenaSeeder::CalculateItems(int i, int idHr, int type, int levelID,
                                                            int colour) {
    const int levelItem = levelTeam;
    const int catalogueHero = type == 0 ? Draw(0, 3) : 0;
    const std::shared_ptr<ItemController> base =
        DataController::Get().GetInfoItemBytype(type, levelID, colour, catalogueHero);
    auto item = std::make_shared<ItemController>();
    item->ItemID = i;
    item->type = type;
    item->levelID = levelID;
    item->colour = colour;
    item->heroID = catalogueHero;
    item->levelItem = levelItem;
    item->isUse = idHr;
    item->posList = i;
    // The bot's item holds drawn values, so its range texts become "0"; the draws below read the
    // ranges from base.
    for (Tracked<std::string>* range :
         {&item->stringsubHP, &item->stringsubATK, &item->stringsubArmor, &item->stringsubAntiMagic,
          &item->stringsubSpeed, &item->stringsubAtkSpeed, &item->stringsubDodge, &item->stringsubCrit,
          &item->priceUp, &item->priceUpGem, &item->idMaterial, &item->numberMaterial})
        *range = "0";
    item->idArtifact = std::vector<int>(ItemController::kAffixSlots, 0);
    item->attributeArtifact = std::vector<int>(ItemController::kAffixSlots, 0);
    // With no catalogue entry the item keeps no stats.
    if (!base) return item;
    item->requied = base->requied;
    item->nameImage = base->nameImage;
    // Only a sub-stat drawn for this item is named by it: an item with one names no second.
    item->idSubStat = 0;
    item->idSubStat2 = 0;
    // Attack and armor are gathered as whole numbers, cutting fractions, and are written to the
    // item only after the raise. A case that sets neither leaves them at 0.
    int atk = 0, armor = 0;
    // Type 2 gets neither main stats nor sub-stats. Type 1 has no case of its own but still draws
    // sub-stats.
    if (base->type != 2) {
        switch (base->type) {
            case 0:
                atk = static_cast<int>(base->ATK);
                item->Crit = static_cast<float>(static_cast<int>(base->Crit));
                item->HP = base->HP;
                armor = static_cast<int>(base->Armor);
                item->AtkSpeed = base->AtkSpeed;
                break;
            case 3:
                armor = static_cast<int>(base->Armor);
                atk = static_cast<int>(base->ATK);
                break;
            case 4:
                item->CritDamage = base->CritDamage;
                atk = static_cast<int>(base->ATK);
                break;
            case 5:
                armor = static_cast<int>(base->Armor);
                item->AtkSpeed = base->AtkSpeed;
                break;
            case 6:
                item->AntiMagic = base->AntiMagic;
                item->HP = base->HP;
                break;
            case 7:
                item->HP = base->HP;
                armor = static_cast<int>(base->Armor);
                break;
            case 8:
                armor = static_cast<int>(base->Armor);
                item->Speed = base->Speed;
                break;
            default:
                break;
        }
        // The sub-stats: one from the type's list, a second different one for colour 2.
        if (base->type >= 0 && base->type < 9) {
            const std::vector<int>& ids =
                SetDataItemsInGame::SubFollowType[static_cast<std::size_t>(base->type)];
            // Draws a value for one sub-stat and stores it in the matching field. The id indexes
            // ranges, so it must be 0 to 7, and the order of that array must agree with the cases
            // of the switch. A range text that does not parse gives 0.
            auto value = [&](int id) {
                const Tracked<std::string>* ranges[8] = {&base->stringsubATK,   &base->stringsubHP,
                                                         &base->stringsubArmor, &base->stringsubAtkSpeed,
                                                         &base->stringsubSpeed, &base->stringsubAntiMagic,
                                                         &base->stringsubDodge, &base->stringsubCrit};
                const auto range = ItemController::ParseRange(*ranges[id]);
                const int drawn = range ? Draw(range->first, range->second) : 0;
                switch (id) {
                    case 0:
                        item->subATK = drawn;
                        break;
                    case 1:
                        item->subHP = static_cast<float>(drawn);
                        break;
                    case 2:
                        item->subArmor = drawn;
                        break;
                    case 3:
                        item->subAtkSpeed = static_cast<float>(drawn);
                        break;
                    case 4:
                        item->subSpeed = static_cast<float>(drawn);
                        break;
                    case 5:
                        item->subAntiMagic = static_cast<float>(drawn);
                        break;
                    case 6:
                        item->subDodge = static_cast<float>(drawn);
                        break;
                    default:
                        item->subCrit = static_cast<float>(drawn);
                        break;
                }
            };
            // Both bounds of Draw can come up, hence the size less one; the type's list must hold
            // at least one id.
            item->idSubStat = ids[static_cast<std::size_t>(Draw(0, static_cast<int>(ids.size()) - 1))];
            value(item->idSubStat);
            if (base->colour == 2 && ids.size() > 1) {
                // Drawing from the ids left after removing the first pick rules out a repeat
                // without drawing again. Two or more ids leave something to draw from as long as
                // the list has no duplicates.
                std::vector<int> others;
                for (const int id : ids)
                    if (id != item->idSubStat) others.push_back(id);
                item->idSubStat2 =
                    others[static_cast<std::size_t>(Draw(0, static_cast<int>(others.size()) - 1))];
                value(item->idSubStat2);
            }
        }
    }
    // The raise by the item level.
    const int hs = base->colour == 0 ? 10 : base->colour == 1 ? 20 : base->colour == 2 ? 35 : 0;
    const int L = levelItem;
    // Evaluated left to right in whole numbers, so the percentage is cut before the level
    // multiplies it: attack 55 with hs 10 and level 3 gains 550 / 100 = 5, times 3 = 15, giving
    // 70. An attack below 10 gains nothing at hs 10. The float stats below keep their fractions,
    // so 55 would become 71.5.
    atk += hs * atk / 100 * L;
    armor += hs * armor / 100 * L;
    for (Tracked<float>* x : {&item->AntiMagic, &item->Speed, &item->AtkSpeed, &item->HP})
        *x = *x + *x * static_cast<float>(hs) / 100.0f * static_cast<float>(L);
    // Critical damage grows by one point a level instead of by the percentage.
    if (base->type == 4) item->CritDamage += static_cast<float>(L);
    item->ATK = static_cast<float>(atk);
    item->Armor = static_cast<float>(armor);
    item->Dodge = 0;
    return item;
}

// Each hero slot owns a block of seven item ids starting at 7 * index, so slot 1 uses 7 to 13 and
// no two heroes share one. Below star 2 a hero gets just the type 0 item.
std::vector<std::shared_ptr<ItemController>> ArenaSeeder::RandomItemFollowLevelHero(int index, int idHero) {
    std::vector<std::shared_ptr<ItemController>> items;
    const int colour = ColourOfStar(star);
    const int L = levelHero < 6 ? 0 : LevelIdOfHero(levelHero, Draw(0, 1));
    if (star < 2) {
        items.push_back(CalculateItems(7 * index, idHero, 0, levelIdWp, colour));
        return items;
    }
    // Halves the id, rounding up, so that both ids of a band give the same result: 3 and 4 become
    // 2, 7 and 8 become 4.
    levelIdWp = (L + 1) / 2;
    items.push_back(CalculateItems(7 * index, idHero, 0, levelIdWp, colour));
    // k + 2 turns 1 to 6 into the types 3 to 8; types 1 and 2 are not handed out.
    for (int k = 1; k <= 6; ++k) items.push_back(CalculateItems(7 * index + k, idHero, k + 2, L, colour));
    return items;
}

// Fills the bot's team, power and avatar from the levels already stored in the seeder.
void ArenaSeeder::SetInfoTeam(ArenaBot& bot) {
    bot.power = 0;
    InfoTeamArena team;
    team.ravudeBattle = {-1, -1, -1};
    team.idPet = Draw(0, 1);
    team.ravudeBattle[0] = Draw(0, kHeroPool - 1);
    // Draws from one hero fewer and steps over the first pick, so the two differ and the others
    // stay equally likely: with 3 picked first, a draw of 2 stays 2 and a draw of 3 becomes 4.
    int second = Draw(0, kHeroPool - 2);
    if (second >= team.ravudeBattle[0]) ++second;
    team.ravudeBattle[1] = second;
    SetDataRavude sums;
    for (int slot = 0; slot < 3; ++slot) {
        const int h = team.ravudeBattle[static_cast<std::size_t>(slot)];
        // The third slot is never filled, so it ends here and its InfoHero entry stays as created.
        if (h == -1) continue;
        // A deep copy of the player's record (or a new one), so nothing of the player's changes.
        const std::shared_ptr<HeroInfo> players = DataController::Get().GetHeroByID(h);
        HeroInfo hero = players ? *players : HeroInfo();
        hero.id = h;
        hero.lvlSk.assign(kSkills, 0);
        for (int& level : hero.lvlSk) level = Draw(1, 2);
        const auto items = RandomItemFollowLevelHero(slot, h);
        InfoHeroArena entry;
        entry.levelHero = levelHero;
        entry.listItem = ItemController::CreateList(items);
        entry.heroInfo = HeroInfo::Create(hero);
        team.InfoHero[static_cast<std::size_t>(slot)] = std::move(entry);
        // The power is worked out from the same hero and items that went into the entry. A hero
        // for which SetDataInfoBot returns false adds nothing but stays in the team.
        if (sums.SetDataInfoBot(h, levelHero, SetTalentArena(), hero, items))
            bot.power += SetPowerHero::PowerOf(sums.Sums());
    }
    bot._avatar = std::to_string(team.ravudeBattle[0]);
    bot._infoTeam = std::move(team);
}

ArenaBot ArenaSeeder::RandomFollowTOP(int starValue) {
    ArenaBot bot;
    // Stored in the seeder as well as in the bot, because ColourOfStar and the item count are
    // chosen from the member.
    star = bot.star = starValue;
    const Levels levels = LevelsOfStar(starValue);
    levelTeam = bot.levelTeam = Draw(levels.teamLow, levels.teamHigh);
    levelHero = bot.levelHero = Draw(levels.heroLow, levels.heroHigh);
    const std::vector<BotName>& names = BotNames::Arena();
    // The list holds indexes into names. It is refilled once used up, so a name can come back only
    // after all the others have been taken.
    if (unusedNames_.empty()) {
        unusedNames_.resize(names.size());
        std::iota(unusedNames_.begin(), unusedNames_.end(), 0);
    }
    const std::size_t at = static_cast<std::size_t>(Draw(0, static_cast<int>(unusedNames_.size()) - 1));
    const BotName& picked = names[static_cast<std::size_t>(unusedNames_[at])];
    unusedNames_.erase(unusedNames_.begin() + static_cast<std::ptrdiff_t>(at));
    bot._name = picked.name;
    bot._country = picked.country;
    SetInfoTeam(bot);
    return bot;
}

// Posts one bot for each index from min up to but not including max: 3 and 5 post two, and equal
// bounds post none and still return true. A false return means nothing was sent, with the reason
// in why.
bool ArenaSeeder::AddBot(AdminPost& post, int& posted, std::string& why) {
    posted = 0;
    if (max - min > static_cast<int>(BotNames::kCount)) {
        why = "a run takes at most " + std::to_string(BotNames::kCount) + " bots, one for each name";
        return false;
    }
    // Makes the first bot refill the list, so names used by an earlier run are available again.
    unusedNames_.clear();
    for (int index = min; index < max; ++index) {
        const ArenaBot bot = RandomFollowTOP(Draw(0, 1));
        const AdminPost::Reply reply = post.Post("/PVPMode.php", bot.Form());
        // The reply's text is logged when there is one; the error stands in for it when a failed
        // post brought no text.
        post.Log(!reply.ok, reply.text.empty() && !reply.ok ? reply.error : reply.text);
        // Counts failed posts too, since a failure is logged and the run goes on.
        ++posted;
    }
    return true;
}

}  // namespace ravude::tools
