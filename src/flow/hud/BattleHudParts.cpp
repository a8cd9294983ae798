#include "flow/hud/BattleHudParts.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/HealthBar.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "flow/hud/BattleHud.h"
#include "flow/setup/BattleTeam.h"
#include "framework/pooling/PoolFactory.h"

using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;

namespace BattleHudParts {
namespace {

// The band of the HUD above the lane (the team cards, the banner and the clock), in world units at the
// battle's framing, and the most a floating number rises.
constexpr float kHudTopBand = 0.7f, kNumberRise = 1.1f;

}  // namespace

void ShowNumber(PrefabGamePlay* prefab, engine::Transform* target, engine::GameObject* tmpl, float value) {
    if (!target || !tmpl) return;
    const engine::Vector3 p = target->position();
    // Just above the unit's bar: the lane's figures stand about 1.2 units tall.
    engine::Vector3 at{p.x + engine::Random::Range(-0.2f, 0.2f), p.y + engine::Random::Range(0.9f, 1.2f), 0};
    // A unit at the top of the lane would float its number up into the team cards and the clock: the
    // number starts low enough that its rise ends below the top band of the HUD, and is never drawn above.
    float ceiling = 1e9f;
    if (engine::Camera* cam = engine::Camera::main()) {
        ceiling = cam->transform()->position().y + cam->orthographicSize - kHudTopBand;
        at.y = std::min(at.y, ceiling - kNumberRise);
    }
    engine::GameObject* number = PoolFactory::Spawn(tmpl, at, engine::Quaternion::Identity());
    if (!number) return;
    if (prefab && prefab->textAnchor) number->transform()->SetParent(prefab->textAnchor.Get(), true);
    auto* blood = number->GetComponent<TextmeshBlood>();
    if (!blood) return;
    blood->ceiling = ceiling;
    const double up = std::ceil(static_cast<double>(value));
    blood->SetValue(std::isfinite(up) ? static_cast<int>(std::clamp(up, -1.0, 2.0e9)) : -1);
}

void ShowEvade(PrefabGamePlay& prefab, Actor& attacker, Actor& defender) {
    auto word = [](engine::GameObject* tmpl, engine::Vector3 p) {
        if (!tmpl) return;
        const engine::Vector3 at{p.x + engine::Random::Range(-0.2f, 0.2f),
                                 p.y + engine::Random::Range(0.5f, 0.8f), 0};
        engine::GameObject* o = PoolFactory::Spawn(tmpl, at, engine::Quaternion::Identity());
        if (auto* t = o ? o->GetComponent<TextmeshBlood>() : nullptr) t->SetValue(0);
    };
    word(prefab.textEvade.Get(), defender.transform()->position());
    word(prefab.textMiss.Get(), attacker.transform()->position());
}

void ShowAutoPicture(engine::Image* image, const std::vector<std::string>& sprites, bool on) {
    const size_t i = on ? 1 : 0;
    if (!image || i >= sprites.size()) return;
    image->SetSprite(sprites[i]);
}

void MarkControlled(PrefabGamePlay* prefab, const BattleTeam& team, Actor* main, engine::GameObject* source) {
    engine::GameObject* marker = prefab ? prefab->StatusMainHero.Get() : nullptr;
    if (!marker || !main || !main->StatusEngine() || !source) return;
    // The marker leaves the hero that gave control up.
    for (int k = 0; k < team.Count(); ++k)
        if (Actor* a = team.ActorAt(k); a && a != main && a->StatusEngine())
            a->StatusEngine()->ClearStatuses(source->GetInstanceID(), true);
    main->StatusEngine()->AddStatus(source, source->GetInstanceID(), marker, true);
}

void LeaveNumbersToHud(Actor* actor) {
    if (auto* bar = actor ? actor->HealthBar() : nullptr) bar->SetShowNumbers(false);
}

}  // namespace BattleHudParts
