/*
 * Connects a battle's heroes to the HUD and floats numbers and words over the figures. The
 * functions keep no state of their own: prefab, panel and team come in as arguments, and the auto
 * flags live in GameManager. BindTeam can be repeated as slots fill. HitNumber picks a template
 * and passes it to Float, which spawns it from the pool and limits its height.
 */
#include "flow/hud/TeamHud.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/HealthBar.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "flow/hud/BattleHud.h"
#include "flow/hud/SetSkillGamePlay.h"
#include "flow/hud/StatusBar.h"
#include "flow/hud/TextHealthBar.h"
#include "flow/setup/BattleTeam.h"
#include "framework/pooling/PoolFactory.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;

namespace TeamHud {

namespace {

// The band of the HUD above the lane (the team cards, the stage and the clock), in world units at the
// battle's framing, and the most a floating number rises.
constexpr float kHudTopBand = 0.7f, kNumberRise = 1.1f;

template <class T>
T* Nth(const std::vector<engine::Ref<T>>& v, size_t i) {
    return i < v.size() ? v[i].Get() : nullptr;
}

}  // namespace

// Hands over whichever controls exist, with null for a missing one. With no joystick, attack or
// dash button it returns early, so nothing is handed over even if skill buttons exist.
void BindControls(Actor* actor, engine::Joystick* joystick, PrefabGamePlay* prefab, SetSkillGamePlay* panel) {
    if (!actor) return;
    engine::Button* attack = panel ? panel->_btnAttack.Get() : nullptr;
    engine::Button* dash = prefab ? prefab->_btnDash.Get() : nullptr;
    if (!joystick && !attack && !dash) return;
    actor->PlayerInput()->SetButtons(joystick, dash, attack, panel ? Nth(panel->_allBtnSkill, 0) : nullptr,
                                     panel ? Nth(panel->_allBtnSkill, 1) : nullptr,
                                     panel ? Nth(panel->_allBtnSkill, 2) : nullptr);
}

void BindTeam(PrefabGamePlay* prefab, SetSkillGamePlay* panel, const BattleTeam& team,
              std::span<const int> slots) {
    // The entry shown in HUD slot s, or none.
    auto entryIn = [&](size_t s) -> Actor* {
        // slots[k] is the HUD slot of team entry k, and entries beyond the span use their own
        // index. With slots {1, 0} and three entries, slot 0 shows entry 1, slot 1 entry 0 and
        // slot 2 entry 2. If two entries claim one slot, the lower entry wins.
        for (int k = 0; k < team.Count(); ++k) {
            const int slot = static_cast<size_t>(k) < slots.size() ? slots[static_cast<size_t>(k)] : k;
            if (slot == static_cast<int>(s)) return team.ActorAt(k);
        }
        return nullptr;
    };
    if (prefab) {
        for (size_t s = 0; s < std::max(prefab->_healthBars.size(), prefab->_statusBars.size()); ++s) {
            Actor* actor = entryIn(s);
            // A slot that fills later (the tutorial's allies join after the start) shows its bars then;
            // a bar already bound to its hero keeps what it shows.
            if (TextHealthBar* health = Nth(prefab->_healthBars, s)) {
                health->gameObject()->SetActive(actor != nullptr);
                if (actor && health->BoundActor() != actor) health->Initialize(actor);
            }
            if (StatusBar* statuses = Nth(prefab->_statusBars, s)) {
                statuses->gameObject()->SetActive(actor != nullptr);
                if (actor && statuses->BoundActor() != actor) statuses->Initialize(actor);
            }
        }
    }
    if (panel) {
        // Indexed by HUD slot, not team entry, with empty slots null.
        // SetSkillGamePlay::ResetCoolDown acts on slot 0.
        panel->_actors.assign(static_cast<size_t>(BattleTeam::kSize), {});
        for (size_t s = 0; s < panel->_actors.size(); ++s) panel->_actors[s] = entryIn(s);
    }
}

// The marker is a status keyed by the instance ID of source, so calls must pass the same source
// for the old hero's marker to be cleared when another gets it.
void MarkControlled(PrefabGamePlay* prefab, const BattleTeam& team, Actor* controlled,
                    engine::Behaviour& source) {
    engine::GameObject* marker = prefab ? prefab->StatusMainHero.Get() : nullptr;
    if (!marker || !controlled || !controlled->StatusEngine()) return;
    const int id = source.gameObject()->GetInstanceID();
    // The marker leaves the hero that gave control up.
    for (int k = 0; k < team.Count(); ++k)
        if (Actor* a = team.ActorAt(k); a && a != controlled && a->StatusEngine())
            a->StatusEngine()->ClearStatuses(id, true);
    controlled->StatusEngine()->AddStatus(source.gameObject(), id, marker, true);
}

// Picture 0 stands for off and 1 for on; a list too short leaves the image as it is.
void ShowAutoPicture(engine::Image* image, const std::vector<std::string>& sprites, bool on) {
    const size_t i = on ? 1 : 0;
    if (!image || i >= sprites.size()) return;
    image->SetSprite(sprites[i]);
}

void ShowAutoPictures(PrefabGamePlay* prefab) {
    if (!prefab) return;
    ShowAutoPicture(prefab->ImageAutoAttackMode.Get(), prefab->spriteAutoModeAttack,
                    GameManager::Get().isAuto);
    ShowAutoPicture(prefab->ImageAutoSkillMode.Get(), prefab->spriteAutoModeSkill,
                    GameManager::Get().isAutoSkill);
}

void ToggleAuto(bool skill, PrefabGamePlay* prefab, engine::GameObject* controlled) {
    GameManager& gm = GameManager::Get();
    // A reference, so the flip lands in GameManager itself. Both flags are later applied to the
    // controlled hero, whichever one changed.
    bool& flag = skill ? gm.isAutoSkill : gm.isAuto;
    flag = !flag;
    if (prefab) {
        if (skill)
            ShowAutoPicture(prefab->ImageAutoSkillMode.Get(), prefab->spriteAutoModeSkill, flag);
        else
            ShowAutoPicture(prefab->ImageAutoAttackMode.Get(), prefab->spriteAutoModeAttack, flag);
    }
    if (Actor* a = controlled ? controlled->GetInterface<Actor>() : nullptr)
        BattleTeam::ApplyAuto(a->PlayerInput(), gm.isAuto, gm.isAutoSkill);
}

void Float(PrefabGamePlay* prefab, engine::Transform* target, engine::GameObject* tmpl, float value) {
    if (!target || !tmpl) return;
    const engine::Vector3 p = target->position();
    // Just above the unit's bar: the lane's figures stand about 1.2 units tall.
    engine::Vector3 at{p.x + engine::Random::Range(-0.2f, 0.2f), p.y + engine::Random::Range(0.9f, 1.2f), 0};
    // A unit at the top of the lane would float its number up into the team cards and the clock: the
    // number starts low enough that its rise ends below the top band of the HUD, and is never drawn above.
    float ceiling = 1e9f;
    if (engine::Camera* cam = engine::Camera::main()) {
        // With the camera at y 0 and an orthographic size of 5, the ceiling is 4.3 and the start
        // is capped at 3.2, leaving 1.1 to rise. Without a camera the limit stays at 1e9, out of
        // reach.
        ceiling = cam->transform()->position().y + cam->orthographicSize - kHudTopBand;
        at.y = std::min(at.y, ceiling - kNumberRise);
    }
    engine::GameObject* number = PoolFactory::Spawn(tmpl, at, engine::Quaternion::Identity());
    if (!number) return;
    if (prefab && prefab->textAnchor) number->transform()->SetParent(prefab->textAnchor.Get(), true);
    auto* blood = number->GetComponent<TextmeshBlood>();
    if (!blood) return;
    blood->ceiling = ceiling;
    // Rounds up, so 12.3 becomes 13. Infinity and NaN become -1, and the clamp keeps the rest
    // inside int, since an out-of-range cast is undefined.
    const double up = std::ceil(static_cast<double>(value));
    blood->SetValue(std::isfinite(up) ? static_cast<int>(std::clamp(up, -1.0, 2.0e9)) : -1);
}

// Returns false for hits that get no number: damage of 1 or less, NaN, or a defender that is
// missing, without health or invincible. True does not promise a number, as the template may be
// absent. crit is also an output: for a defender outside team 0 it selects the template and is
// then cleared; for team 0 it is left as it was.
bool HitNumber(PrefabGamePlay* prefab, Actor* defender, float dmg, bool& crit) {
    if (!(dmg > 1) || !defender || !defender->Health() || defender->Health()->Invincible()) return false;
    if (prefab) LeaveNumbersToHud(defender);
    engine::GameObject* tmpl = nullptr;
    if (defender->TeamId() != 0) {
        if (prefab) tmpl = crit ? prefab->textDmgEnemiesCritFly.Get() : prefab->textDmgEnemiesFly.Get();
        crit = false;
    } else if (prefab) {
        tmpl = prefab->textDmgPlayerFly.Get();
    }
    Float(prefab, defender->transform(), tmpl, dmg);
    return true;
}

// One evasion gives two words, textEvade over the defender and textMiss over the attacker. They
// start 0.5 to 0.8 above the figure's position, lower than damage numbers.
void EvadeWords(PrefabGamePlay* prefab, Actor* attacker, Actor* defender) {
    if (!attacker || !defender || !prefab) return;
    auto word = [](engine::GameObject* tmpl, engine::Vector3 p) {
        if (!tmpl) return;
        const engine::Vector3 at{p.x + engine::Random::Range(-0.2f, 0.2f),
                                 p.y + engine::Random::Range(0.5f, 0.8f), 0};
        engine::GameObject* o = PoolFactory::Spawn(tmpl, at, engine::Quaternion::Identity());
        if (auto* t = o ? o->GetComponent<TextmeshBlood>() : nullptr) t->SetValue(0);
    };
    word(prefab->textEvade.Get(), defender->transform()->position());
    word(prefab->textMiss.Get(), attacker->transform()->position());
}

// Turns off the numbers of the actor's own health bar, so that a hit is not shown twice. HitNumber
// calls it for each hit it accepts when there is a prefab.
void LeaveNumbersToHud(Actor* actor) {
    if (auto* bar = actor ? actor->HealthBar() : nullptr) bar->SetShowNumbers(false);
}

}  // namespace TeamHud
