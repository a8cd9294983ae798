/*
 * Turns the fighters of a battle into JSON for a mode's dump. Heroes walks a BattleTeam and
 * Enemies a list of game objects; both build each entry with Unit and then add the fields
 * particular to their side. Nothing is cached, so each call shows the battle as it stands at that
 * moment.
 */
#include "flow/setup/BattleDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/tasks/items/BaseItem.h"
#include "battle/tasks/items/ItemManager.h"
#include "engine/GameObject.h"
#include "flow/setup/BattleTeam.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "game/profile/GameManager.h"

using Framework::Character::Actor;
using nlohmann::json;

namespace BattleDump {

double Rounded(float value) {
    // JSON has no NaN or infinity; 0 keeps the field a number.
    if (!std::isfinite(value)) return 0;
    // Worked in double so that 3.14159 becomes 314, then 3.14, and prints without a float's
    // trailing digits.
    double r = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // A value such as -0.004 rounds to negative zero, which would print as -0.0; this turns it
    // into plain 0.
    return r == 0 ? 0.0 : r;
}

json Unit(const Actor& a) {
    json u;
    u["template"] = a.gameObject()->name();
    const auto* h = a.Health();
    u["health"] = h ? Rounded(h->CurrentHealth()) : 0.0;
    u["maxHealth"] = h ? Rounded(h->MaxHealth()) : 0.0;
    u["alive"] = !a.Die() && a.gameObject()->activeInHierarchy();
    // Without an attribute group these keys are absent, whereas the health fields are written as
    // 0.
    if (const auto* g = a.Attribute()) {
        for (const char* key : {AttributeKey::DAMAGE, AttributeKey::ARMOR, AttributeKey::CRIT_CHANCE,
                                AttributeKey::DODGE_CHANCE, AttributeKey::MAGIC_ARMOR,
                                AttributeKey::MOVEMENT_SPEED, AttributeKey::ATTACK_SPEED})
            u[key] = Rounded(g->GetAttributeValue(key));
    }
    return u;
}

json Heroes(const BattleTeam& team) {
    const GameManager& gm = GameManager::Get();
    json heroes = json::array();
    for (int k = 0; k < team.Count(); ++k) {
        Actor* a = team.ActorAt(k);
        // Places without an actor are skipped, so an index in the array need not be the place in
        // the team.
        if (!a) continue;
        json u = Unit(*a);
        const int h = team.HeroIdAt(k);
        u["hero"] = h;
        // An id of -1 or one past the end of the profile's list gives 0 instead of reading outside
        // it.
        u["level"] = h >= 0 && static_cast<size_t>(h) < gm.levelHero.size() ? gm.levelHero[h] : 0;
        u["exp"] = h >= 0 && static_cast<size_t>(h) < gm.expHero.size() ? gm.expHero[h] : 0;
        json worn = json::array();
        // Worn items are found by their owner, scanning the manager's whole list for each hero;
        // with no manager the array stays empty.
        if (const auto* items = Framework::Items::ItemManager::DoesInstanceExist())
            for (const auto& item : items->Items())
                if (item && item->Actor() == a) worn.push_back(item->gameObject()->name());
        u["items"] = std::move(worn);
        heroes.push_back(std::move(u));
    }
    return heroes;
}

json Enemies(const std::vector<engine::Ref<engine::GameObject>>& list, int level) {
    json enemies = json::array();
    for (const auto& e : list) {
        const Actor* a = e ? e->GetInterface<Actor>() : nullptr;
        // Inactive objects are left out, so an entry with alive false is a dead enemy whose object
        // is still active.
        if (!a || !a->gameObject()->activeInHierarchy()) continue;
        json u = Unit(*a);
        u["id"] = a->Id();
        // The level is the caller's, the same for the whole list, and is not read from the enemy.
        u["level"] = level;
        enemies.push_back(std::move(u));
    }
    return enemies;
}

}  // namespace BattleDump
