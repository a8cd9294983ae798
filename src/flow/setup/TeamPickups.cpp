#include "flow/setup/TeamPickups.h"

#include "battle/actors/Actor.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "flow/loot/Runes.h"
#include "flow/setup/BattleTeam.h"

using Framework::Character::Actor;

namespace TeamPickups {

namespace {

engine::Routine AfterEffRune(engine::Ref<Actor> hero, engine::Ref<RuneController> rune,
                             engine::Ref<engine::GameObject> effect, ShowText text) {
    co_await engine::WaitForSeconds{kRuneEffectDelay};
    // The effect template is a still picture: it goes when the status takes over.
    if (engine::GameObject* shown = effect.Get()) engine::Destroy(shown);
    Actor* actor = hero.Get();
    RuneController* r = rune.Get();
    if (!actor || !r || actor->Die()) co_return;
    if (text) text(actor->transform(), r->textRune.Get(), 0);
    if (engine::GameObject* status = r->Status.Get(); status && actor->StatusEngine())
        actor->StatusEngine()->AddStatus(r->gameObject(), r->gameObject()->GetInstanceID(), status, true);
    // Every hero's wait ends in the same frame, and a destroyed object goes at the frame's end, so the
    // other heroes still find the rune.
    engine::Destroy(r->gameObject());
}

}  // namespace

void Rune(engine::Behaviour& host, const BattleTeam& team, RuneController& rune, const HealPercent& heal,
          ShowText text) {
    engine::GameObject* effect = rune.EffRune.Get();
    for (int k = 0; k < team.Count(); ++k) {
        Actor* actor = team.ActorAt(k);
        if (!actor || team.Fallen(k)) continue;
        if (!effect) {
            heal(actor, kRuneHealPercent);
            continue;
        }
        engine::GameObject* shown = host.gameObject()->engine().Instantiate(effect, actor->transform());
        shown->transform()->SetLocalPosition({0, 0, -0.3f});
        host.StartCoroutine(AfterEffRune(engine::Ref<Actor>(actor), engine::Ref<RuneController>(&rune),
                                         engine::Ref<engine::GameObject>(shown), text));
    }
    // A rune without an effect has done its work at once.
    if (!effect) engine::Destroy(rune.gameObject());
}

void Fruit(Actor& eater, const HealPercent& heal) {
    heal(&eater, kFruitHealPercent);
}

}  // namespace TeamPickups
