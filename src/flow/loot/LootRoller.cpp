/*
 * Decides what a dead enemy leaves, as a list of tag, amount and type, without touching the scene.
 * Roll classes the id and passes it to Ordinary, Boss or Elite, which compare percentage draws
 * with bounds set by the difficulty and share the gold and event helpers. The difficulty must lie
 * in 0 to 2, because Boss uses it as a table row. countDropEvent builds up over the roller's life,
 * so event limits span kills.
 */
#include "flow/loot/LootRoller.h"

#include <cmath>

#include "engine/Random.h"
#include "flow/loot/PickupTags.h"
#include "game/profile/GameManager.h"

using namespace PickupTags;

LootRoller::LootRoller(engine::RandomSource& rng, int difficulty, int monsterLevel, Rules rules)
    : _rng(rng), _d(difficulty), _ml(monsterLevel), _rules(rules) {}

LootRoller::Class LootRoller::ClassOf(int id) {
    if (id >= 0 && id <= 79) return Class::Ordinary;
    if (id >= 80 && id <= 99) return Class::Boss;
    if (id >= 100 && id <= 105) return Class::Elite;
    if (id == 200) return Class::BlackGhost;
    if (id == 201) return Class::Totem;
    if (id == 1000) return Class::OpenInventory;
    return Class::None;
}

float LootRoller::Draw() {
    return _rng.Range(0.f, 100.f);
}
int LootRoller::Whole(int a, int b) {
    // Both ends are meant to be reachable, hence the b + 1 for an integer range that leaves out
    // its upper end.
    return _rng.Range(a, b + 1);
}

std::vector<LootDrop> LootRoller::Roll(int id, bool isMinion) {
    switch (ClassOf(id)) {
        case Class::Ordinary:
            return Ordinary(id, isMinion);
        case Class::Boss:
            return Boss(id);
        case Class::Elite:
            return Elite();
        case Class::OpenInventory:
            return {{OPENINVEN_DROP, 0, 0}};
        // Black ghosts, totems and unknown ids get an empty list.
        default:
            return {};
    }
}

void LootRoller::Gold(std::vector<LootDrop>& out, int kind) {
    if (kind == 1) {
        out.push_back({GOLD_DROP, static_cast<int>(std::lround(_ml * 15.0)), 0});
        return;
    }
    // Kind 0 is worth twice the monster level and kind 2 a fifth of that. At level 1 kind 2 comes
    // to 0.4, which rounds to 0 and is lifted to 1, so a coin is never worthless.
    const double v = kind == 0 ? _ml * 2.0 : _ml * 2.0 / 5.0;
    out.push_back({GOLD_SMALL_DROP, std::max(1, static_cast<int>(std::lround(v))), 0});
}

void LootRoller::Material(std::vector<LootDrop>& out, int id, bool boss) {
    if (boss) {
        if (_d == 0) return;
        // A boss gives its material at 20 or 40 percent for difficulty 1 or 2, and in a raid at 5
        // or 15. Difficulty 0 has returned before any draw.
        const float chance = _rules == Rules::Raid ? 10.f * _d - 5 : 20.f * _d;
        if (Draw() < chance) out.push_back({MATERIAL_DROP, 0, id});
        return;
    }
    if (Draw() < 2.f * _d + 5) out.push_back({MATERIAL_DROP, 0, id});
}

void LootRoller::EventRolls(std::vector<LootDrop>& out, int typeEnemy) {
    if (_rules == Rules::Raid) {
        RaidEventRoll(out, typeEnemy);
        return;
    }
    // Indexed by enemy kind: 0 ordinary, 1 elite, 2 boss.
    static constexpr float kChange[] = {1.2f, 15, 10}, kKey[] = {0.3f, 2, 1};
    if (GameManager::Get().typeEventWeek == 0 && countDropEvent <= 1 && Draw() < kChange[typeEnemy]) {
        out.push_back({CHANGEITEM_DROP, 0, 0});
        ++countDropEvent;
    }
    // The count is tested again because the roll above may just have raised it. Starting from 0,
    // one kill can give both items; starting from 1, a success above rules this one out.
    if (countDropEvent <= 1 && Draw() < kKey[typeEnemy]) {
        out.push_back({KEYBOSSEVENT_DROP, 0, 0});
        ++countDropEvent;
    }
}

void LootRoller::RaidEventRoll(std::vector<LootDrop>& out, int typeEnemy) {
    if (GameManager::Get().isEvent != 1 || countDropEvent >= kRaidEventItems) return;
    // Upper bounds of candy, snowball and hat by ordinary, elite and boss.
    static constexpr float kBounds[3][3] = {{2, 4, 4.7f}, {20, 40, 45.2f}, {12, 24, 26.6f}};
    static constexpr const char* kTags[3] = {CANDY_DROP, SNOWBALL_DROP, HAT_DROP};
    // One draw is held against rising bounds, so at most one item falls. For an elite, 25 misses
    // candy's 20 but is under 40, giving a snowball with type 3001; from 45.2 up nothing falls.
    const float r = Draw();
    for (int k = 0; k < 3; ++k)
        if (r < kBounds[typeEnemy][k]) {
            out.push_back({kTags[k], 0, 3000 + k});
            ++countDropEvent;
            return;
        }
}

std::vector<LootDrop> LootRoller::Ordinary(int id, bool isMinion) {
    std::vector<LootDrop> out;
    // A raid rolls as a battle after the tutorial does.
    const int tut = _rules == Rules::Raid ? 8 : GameManager::Get().Tutorial;
    // Tutorial step 0 skips this whole block, yet the equipment draw at the end still runs for it.
    if (!isMinion && tut != 0) {
        // Both ends of a single draw are used, so small and big gold exclude each other. At
        // difficulty 1, below 3.5 gives small gold and from 99.89 up the big one.
        const float r = Draw();
        if (r < 2.f * _d + 1.5f)
            Gold(out, 0);
        else if (r >= 99.99f - 0.1f * _d)
            Gold(out, 1);
        Material(out, id, false);
        const float t = Draw();
        if ((_d == 1 && t < 2) || (_d == 2 && t < 5)) out.push_back({ANCIENT_TOKEN_DROP, 0, 0});
        EventRolls(out, 0);
    }
    // The tutorial's pieces are certain, even from a minion. countDropItem lives in GameManager
    // and goes from 0 to 1 at step 1 and from 1 to 2 at step 5, so each step gives one piece.
    if (tut == 1 && GameManager::Get().countDropItem == 0) {
        out.push_back({ITEM_DROP, 0, 0});
        ++GameManager::Get().countDropItem;
    } else if (tut == 5 && GameManager::Get().countDropItem == 1) {
        out.push_back({ITEM_DROP, 0, 0});
        ++GameManager::Get().countDropItem;
    } else if (tut != 1 && tut != 5 && !isMinion) {
        const double r = Draw();
        if (r < _d + 1)
            out.push_back({ITEM_DROP, 0, 0});
        else if (r >= 100 - 0.1 * _d)
            out.push_back({ITEM_DROP, 0, 1});
    }
    return out;
}

std::vector<LootDrop> LootRoller::Boss(int id) {
    std::vector<LootDrop> out;
    Material(out, id, true);
    for (int i = 0; i < 10; ++i) Gold(out, 2);
    // Per difficulty, the upper bounds of: big gold, gems, souls, colour 0, colour 1, upgrade 100..105.
    // A bound of 0 never matches; 101 always does.
    static constexpr float kRows[3][11] = {
        {20, 40, 60, 90, 0, 0, 0, 0, 0, 0, 0},
        {18, 36, 61, 91, 92.5f, 95, 97.5f, 101, 0, 0, 0},
        {17, 34, 59, 89, 91, 93.5f, 96, 98.5f, 99, 99.5f, 101},
    };
    // The first bound above the draw wins. At difficulty 1 a draw of 96 passes 95 and stops at
    // 97.5, index 6, which becomes upgrade material 101. At difficulty 0 a draw of 90 or more
    // matches nothing and row stays -1.
    const float r = Draw();
    int row = -1;
    for (int i = 0; i < 11; ++i)
        if (r < kRows[_d][i]) {
            row = i;
            break;
        }
    switch (row) {
        case 0:
            Gold(out, 1);
            break;
        case 1:
            out.push_back({GEM_DROP, _d == 0 ? Whole(1, 3) : Whole(2, 4), 0});
            break;
        case 2:
            out.push_back({SOUL_DROP, _d == 0 ? Whole(4, 10) : Whole(8, 15), 0});
            break;
        case 3:
            out.push_back({ITEM_DROP, 0, 0});
            break;
        case 4:
            out.push_back({ITEM_DROP, 0, 1});
            break;
        case -1:
            break;
        default:
            out.push_back({MATERIAL_UP_DROP, 0, 100 + row - 5});
            break;
    }
    const int tokens = _d == 1 ? Whole(1, 4) : _d == 2 ? Whole(3, 6) : 0;
    for (int i = 0; i < tokens; ++i) out.push_back({ANCIENT_TOKEN_DROP, 0, 0});
    EventRolls(out, 2);
    return out;
}

std::vector<LootDrop> LootRoller::Elite() {
    std::vector<LootDrop> out;
    // Three small coins at 100, 90 or 80 percent by difficulty; otherwise a single big one takes
    // their place.
    if (Draw() < 100.f - 10.f * _d)
        for (int i = 0; i < 3; ++i) Gold(out, 0);
    else
        Gold(out, 1);
    float r = Draw();
    if (r < 2.f * _d + 1)
        out.push_back({ITEM_DROP, 0, 0});
    else if (r >= 100.f - _d)
        out.push_back({ITEM_DROP, 0, 1});
    r = Draw();
    if (_d == 1) {
        if (r < 1) out.push_back({MATERIAL_SPECIAL_DROP, 0, 1000});
    } else if (r < 2) {
        out.push_back({MATERIAL_SPECIAL_DROP, 0, 1000});
    } else if (r >= 99.7f) {
        out.push_back({MATERIAL_SPECIAL_DROP, 0, 1001});
    }
    if (_d >= 1) {
        r = Draw();
        // Cumulative bounds again: materials 100 to 102 have 10 percent apiece, and difficulty 2
        // adds 103 to 105 at 3 percent apiece. There a draw of 34 falls under 36 and gives 104.
        static constexpr float kUp[] = {10, 20, 30, 33, 36, 39};
        const int rows = _d == 2 ? 6 : 3;
        for (int i = 0; i < rows; ++i)
            if (r < kUp[i]) {
                out.push_back({MATERIAL_UP_DROP, 0, 100 + i});
                break;
            }
        const int tokens = Whole(3, 5);
        for (int i = 0; i < tokens; ++i) out.push_back({ANCIENT_TOKEN_DROP, 0, 0});
    }
    EventRolls(out, 1);
    return out;
}

std::vector<LootDrop> LootRoller::WhiteGhost() {
    // Of the 100 equally likely values, 60 give gold, 20 gems and 20 souls, so the list always
    // holds exactly one drop.
    const int n = Whole(0, 99);
    if (n < 60) return {{GOLD_DROP, static_cast<int>(std::lround(_ml * 15.0)), 0}};
    if (n < 80) return {{GEM_DROP, Whole(10, 49), 0}};
    return {{SOUL_DROP, Whole(50, 99), 0}};
}

int LootRoller::RuneIndex() {
    // DropRune builds the template name from this number, so Rune0 to Rune5 can be asked for.
    return Whole(0, 5);
}
