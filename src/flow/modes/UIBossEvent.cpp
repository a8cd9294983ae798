/*
 * Runs one try against an event boss whose remaining health lives in the profile. Awake fixes the
 * boss's data, Prepare loads its template, PlaceEnemies sets its attributes, and OnReadyEnded
 * gives it the saved health and marks that as done. OnDecided uses that mark to tell whether a
 * lost try may write health back to the list the next try reads.
 */
#include "flow/modes/UIBossEvent.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/upgraders/SkillLevels.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "flow/setup/BattleDump.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/data/HeroStat.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Util::ResourcePath;

// An out-of-range kind or level returns the default Boss, whose type -1 makes Prepare refuse the
// fight. For t = 1 and L = 2 the form is hero 3 with a maximum of 9000000 and damage 690; a saved
// health of 0 starts it at 9000000, a saved 1250000 is kept.
UIBossEvent::Boss UIBossEvent::BossOf(int t, int L, const std::vector<int>& savedHp) {
    Boss b;
    if (t < 0 || t >= kBosses || L < 0 || L >= kLevels) return b;
    const auto l = static_cast<size_t>(L);
    b.type = t;
    b.level = L;
    b.idHr = idhr[static_cast<size_t>(t)][l];
    b.Hpmax = hpMaxBoss[l];
    // A list too short to have an entry for this level counts as full health.
    b.Hp = l < savedHp.size() ? static_cast<float>(savedHp[l]) : b.Hpmax;
    // A saved health the boss cannot have (none left, or more than its maximum) is its full health.
    if (!(b.Hp >= 1 && b.Hp <= b.Hpmax)) b.Hp = b.Hpmax;
    b.dmg = static_cast<float>(damageBossEvent[l]);
    b.armor = armorBossEvent[l];
    b.dodge = dodgeBossEvent[l];
    b.antiMagic = antiMagicBossEvent[l];
    b.crit = critBossEvent[l];
    // A row speed of 180 gives 2. Without a stat row the speed stays 0.
    if (auto row = DataController::Get().GetStatHeroByID(b.idHr)) b.spd = row->curSpeed / 90;
    b.hpStart = static_cast<int>(b.Hp);
    return b;
}

// Started at 4500000 and left at 1200000.7, the boss stores 1200000 and the try reports 3300000
// damage. Left at 0 it stores 1, and left above its starting health it stores the starting health
// with 0 damage.
UIBossEvent::TryEnd UIBossEvent::LostTry(int hpStart, float bossHealth, bool savedHpApplied) {
    TryEnd end;
    if (!savedHpApplied) return end;  // the boss never took its saved health: nothing was fought
    // A health that is not a finite number counts as the starting health, so such a try reports no
    // damage.
    const float h = std::isfinite(bossHealth) ? std::trunc(bossHealth) : static_cast<float>(hpStart);
    // The inner clamp keeps the float within int range before the cast, which would otherwise be
    // undefined. The upper bound is raised to at least 1 because std::clamp needs its bounds in
    // order.
    end.hp = std::clamp(static_cast<int>(std::clamp(h, 0.0f, 2.0e9f)), 1, std::max(hpStart, 1));
    end.store = true;
    end.damage = std::max(0, hpStart - end.hp);
    return end;
}

// Returns a pointer into the profile itself, so OnDecided's write changes the saved list directly.
// Null for a kind outside 0 to 2.
std::vector<int>* UIBossEvent::SavedHp() const {
    GameManager& gm = GameManager::Get();
    switch (gm.typeBossEvent) {
        case 0:
            return &gm.HPBossEvent1;
        case 1:
            return &gm.HPBossEvent2;
        case 2:
            return &gm.HPBossEvent3;
        default:
            return nullptr;
    }
}

void UIBossEvent::Awake() {
    SideModeBattle::Awake();
    const GameManager& gm = GameManager::Get();
    const int t = gm.typeBossEvent;
    // Any kind other than 0 or 1 takes the third level here; BossOf still turns away kinds outside
    // 0 to 2.
    const int L = t == 0 ? gm.levelBossEvent1 : (t == 1 ? gm.levelBossEvent2 : gm.levelBossEvent3);
    const std::vector<int>* saved = SavedHp();
    _boss = BossOf(t, L, saved ? *saved : std::vector<int>{});
}

bool UIBossEvent::Prepare() {
    if (_boss.type >= 0) {
        const auto& names = GameManager::Get().nameLoadResourceRavude;
        // A form beyond the name list leaves the template empty and ends in the same refusal as a
        // template that fails to load.
        if (static_cast<size_t>(_boss.idHr) < names.size()) {
            const std::string path = std::string(kBossFolder) + names[static_cast<size_t>(_boss.idHr)];
            _bossTemplate = gameObject()->engine().resources().LoadTemplate(ResourcePath::ToContent(path));
        }
        if (_bossTemplate) return true;
        engine::Log::Error("UIBossEvent: the form of hero {} has no boss template", _boss.idHr);
    } else {
        engine::Log::Error("UIBossEvent: event boss {} has no level {}", GameManager::Get().typeBossEvent,
                           _boss.level);
    }
    ShowRefusal(kRefusedKey);
    return false;
}

engine::Vector3 UIBossEvent::SpawnPoint(int k) const {
    return {k == 0 ? -4.0f : -5.0f, posY[static_cast<size_t>(k < kTeamSize ? k : 0)], 0};
}

void UIBossEvent::PlaceEnemies() {
    Actor* boss = PlaceHero(_bossTemplate.Get(), {5, posY[0], 0}, false);
    if (!boss) return;
    SetSkillVariations(*boss, std::vector<int>(6, 1));
    // The factor comes from the heroes' rules, so a change to Heroes() affects the boss as well.
    if (auto* statuses = boss->StatusEngine())
        statuses->SetNegativeStatusDurationMul(Heroes().negativeStatusMul);
    if (auto* group = boss->Attribute()) {
        group->SetBaseValue(AttributeKey::HEALTH, _boss.Hpmax);
        group->SetBaseValue(AttributeKey::DAMAGE, _boss.dmg);
        // The tables hold crit, dodge and anti-magic as percentages while the attributes take
        // fractions: a crit of 25 becomes 0.25.
        group->SetBaseValue(AttributeKey::CRIT_CHANCE, _boss.crit / 100);
        group->SetBaseValue(AttributeKey::MOVEMENT_SPEED, _boss.spd);
        group->SetBaseValue(AttributeKey::ARMOR, _boss.armor);
        group->SetBaseValue(AttributeKey::DODGE_CHANCE, _boss.dodge / 100);
        group->SetBaseValue(AttributeKey::MAGIC_ARMOR, _boss.antiMagic / 100);
        group->SetBaseValue(AttributeKey::COOLDOWN_MODIFIER, 0);
        group->SetBaseValue(AttributeKey::ADDITIONAL_SPEED, 100);
        group->SetBaseValue(AttributeKey::HURT_CHANCE, 0.05f);
        group->SetBaseValue(AttributeKey::PHYSICAL_DAMAGE_MUL, 1);
        group->SetBaseValue(AttributeKey::MAGICAL_DAMAGE_MUL, 1);
    }
    if (auto* health = boss->Health()) {
        // Filled only after the attributes above are set, since the maximum depends on them. This
        // full health lasts for the ready phase; OnReadyEnded replaces it with the saved one.
        health->SetCurrentHealth(health->MaxHealth());
        health->SetInvincible(false);
    }
    Framework::Skills::ApplyFixedSkillLevel(*boss, kSkillLevelIndex);
    if (auto* skills = boss->SkillEngine())
        if (auto* dash = skills->GetSkillById(Framework::Skills::BaseSkill::DASH)) dash->SetCooldown(5);
    boss->PlayerInput()->SetActive(false);
    GameManager::Get().AllEnemies.emplace_back(boss->gameObject());
    _bossActor = boss;
}

void UIBossEvent::OnReadyEnded() {
    Actor* boss = _bossActor.Get();
    // Leaving here keeps _hpApplied false, so a try without a living boss at this point stores
    // nothing if it is lost.
    if (!boss || boss->Die()) return;
    if (boss->TeamId() == 0) boss->SwapTeam();
    if (auto* health = boss->Health()) health->SetCurrentHealth(static_cast<float>(_boss.hpStart));
    _hpApplied = true;
}

void UIBossEvent::OnDecided(bool win) {
    if (win) {
        dmgLost = _boss.hpStart;  // the saved health is left; the result raises the boss's level
        return;
    }
    const Actor* boss = _bossActor.Get();
    // A boss that is gone reads as 0, which LostTry raises to 1 when the saved health had been
    // applied.
    const float health = boss && boss->Health() ? boss->Health()->CurrentHealth() : 0.0f;
    const TryEnd end = LostTry(_boss.hpStart, health, _hpApplied);
    // When nothing is stored, the reported health is the one the try started with.
    hpCurrent = end.store ? end.hp : _boss.hpStart;
    dmgLost = end.damage;
    std::vector<int>* saved = SavedHp();
    if (end.store && saved && _boss.level >= 0) {
        // Levels added here get 0, which BossOf reads as full health. An empty list at level 2
        // becomes 0, 0, the health left, 0, 0.
        if (saved->size() < static_cast<size_t>(kLevels)) saved->resize(static_cast<size_t>(kLevels), 0);
        (*saved)[static_cast<size_t>(_boss.level)] = end.hp;
        _stored = true;
    }
    engine::Log::Info("UIBossEvent: boss health {} of {} at the start of the try", hpCurrent, _boss.hpStart);
}

void UIBossEvent::ModeDump(nlohmann::json& out) const {
    const Actor* boss = _bossActor.Get();
    // The form and starting health come from _boss and show even without an actor; health is then
    // 0 and the team -1.
    out["boss"] = {
        {"type", _boss.type},
        {"level", _boss.level},
        {"form", _boss.idHr},
        {"maxHp", BattleDump::Rounded(_boss.Hpmax)},
        {"startHp", _boss.hpStart},
        {"hp", boss && boss->Health() ? BattleDump::Rounded(boss->Health()->CurrentHealth()) : 0.0},
        {"team", boss ? boss->TeamId() : -1}};
    out["damage"] = dmgLost;
    out["stored"] = _stored;
    const std::vector<int>* saved = SavedHp();
    out["savedHp"] = saved ? nlohmann::json(*saved) : nlohmann::json::array();
}

ENGINE_COMPONENT(UIBossEvent);
ENGINE_METHOD(UIBossEvent, OnclickPause);
ENGINE_METHOD(UIBossEvent, OnclickAutoMode);
ENGINE_METHOD(UIBossEvent, OnclickAutoModeSkill);
