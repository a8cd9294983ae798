/*
 * Scores a one-hero boss fight by the damage dealt. OnCountedHit passes each hit through
 * CountedDamage and adds the accepted part to dmgBoss, which ResultDamage cuts to a whole number
 * for both the result and the dump. The boss and hero numbers are read from GameManager at each
 * call, so they must be set before the battle is built and stay unchanged while it runs.
 */
#include "flow/modes/UIWorldBoss.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "flow/modes/SpawnEnemiesWorldBoss.h"
#include "flow/setup/BattleDump.h"
#include "game/profile/GameManager.h"

float UIWorldBoss::CountedDamage(float dmg, bool defenderKnown, bool invincible, int team, int actorId,
                                 float healthBefore, bool decided) {
    // Written as !(dmg > 1) rather than dmg <= 1 so that NaN, which fails every comparison, is
    // refused too.
    if (!(dmg > 1) || !defenderKnown || invincible || team != 1 || actorId < kFirstBossId || decided)
        return 0;
    // Only positive infinity can still get here; without this test the min below would count it as
    // the defender's full health.
    if (!std::isfinite(dmg)) return 0;
    // A hit of 500 on a defender with 120 health left counts 120; health already below zero counts
    // as 0.
    return std::min(dmg, std::max(healthBefore, 0.0f));
}

void UIWorldBoss::Fields(engine::FieldVisitor& f) {
    SideModeBattle::Fields(f);
    f("_SpawnEnemy", _SpawnEnemy);
}

std::string UIWorldBoss::Background() const {
    switch (GameManager::Get().idWorldBoss) {
        case 0:
            return "BgGP/59";
        case 1:
            return "BgGP/11";
        default:
            // Boss 2 and any unlisted number end here, so there is always a background.
            return "BgGP/35";
    }
}

std::vector<int> UIWorldBoss::TeamSlots() const {
    return {GameManager::Get().idHrOtherMode};
}

BattleTeam::Bound2D UIWorldBoss::HeroArea() const {
    return {-6.5f, GameManager::Get().idWorldBoss == 2 ? 6.5f : 4.2f, -3.6f, 1.8f};
}

void UIWorldBoss::StartSpawner() {
    if (auto* s = _SpawnEnemy.Get()) s->RunReadyGo();
}

engine::Transform* UIWorldBoss::SpawnerTransform() const {
    return _SpawnEnemy ? _SpawnEnemy->transform() : nullptr;
}

void UIWorldBoss::OnCountedHit(Actor* defender, float dmg) {
    const auto* h = defender ? defender->Health() : nullptr;
    // The health is read at this moment, so this must run before the hit is taken off: afterwards
    // a killing blow would find 0 and count nothing. A defender without a health part also passes
    // 0 and scores nothing.
    const float counted =
        CountedDamage(dmg, defender != nullptr, h && h->Invincible(), defender ? defender->TeamId() : -1,
                      defender ? defender->Id() : -1, h ? h->CurrentHealth() : 0, Decided());
    if (counted <= 0) return;
    dmgBoss += counted;
    ++_hitsCounted;
}

long long UIWorldBoss::ResultDamage() const {
    // Fractions are dropped once, from the sum: three hits of 10.5 give 31, where cutting each hit
    // would give 30.
    return static_cast<long long>(std::trunc(dmgBoss));
}

void UIWorldBoss::ModeDump(nlohmann::json& out) const {
    out["enemies"] = BattleDump::Enemies(GameManager::Get().AllEnemies, 1);
    out["boss"] = GameManager::Get().idWorldBoss;
    const engine::GameObject* boss = _SpawnEnemy ? _SpawnEnemy->PlacedBoss() : nullptr;
    const auto* actor = boss ? boss->GetInterface<Actor>() : nullptr;
    const auto* h = actor ? actor->Health() : nullptr;
    // Tells a boss not yet placed from one at 0 health, since both show bossHealth 0.
    out["bossPlaced"] = boss != nullptr;
    out["bossHealth"] = BattleDump::Rounded(h ? h->CurrentHealth() : 0);
    out["bossMaxHealth"] = BattleDump::Rounded(h ? h->MaxHealth() : 0);
    out["damage"] = ResultDamage();
    out["hitsCounted"] = _hitsCounted;
}

ENGINE_COMPONENT(UIWorldBoss);
ENGINE_METHOD(UIWorldBoss, OnclickPause);
ENGINE_METHOD(UIWorldBoss, OnclickAutoMode);
ENGINE_METHOD(UIWorldBoss, OnclickAutoModeSkill);
