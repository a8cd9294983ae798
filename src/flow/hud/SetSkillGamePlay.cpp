/*
 * Keeps a battle's skill buttons in step with the controlled hero. Dressing sets icons, locks and
 * the attack picture once per call, while SetClipSkill polls the hero's skills every Update and
 * redraws overlays and seconds. Cast and interrupt events cover the stretch that polling leaves
 * alone, from the cast until the cooldown starts. InitPlayerMain has to come first: without a hero
 * object, polling and events do nothing and dressing goes by skill levels alone.
 */
#include "flow/hud/SetSkillGamePlay.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Constants.h"
#include "game/data/DataController.h"

using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Skills::BaseSkill;

namespace {
// Null for an index outside the list as well as for an empty reference, so the lists may differ in
// length.
template <class T>
T* At(const std::vector<engine::Ref<T>>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[i].Get() : nullptr;
}
// Touches the object only when its state differs, because SetClipSkill calls this every frame.
void ShowObject(engine::Component* c, bool show) {
    if (c && c->gameObject()->activeSelf() != show) c->gameObject()->SetActive(show);
}
}  // namespace

// Each hero has a block of six icon numbers: hero 2, skill 1 gives 2 * 6 + 1, so IconSkill/13.
std::string SetSkillGamePlay::SkillIconPath(int idHero, int i) {
    return "IconSkill/" + std::to_string(idHero * 6 + i);
}

std::string SetSkillGamePlay::AttackButtonPath(int idHero) {
    return "ButtonAttack/BtnAtk-" + std::to_string(idHero);
}

// Rounding up turns 2.1 into 3 and 0.2 into 1. The range test runs before the cast, as converting
// NaN or a float beyond int is undefined behaviour; such values, and anything from 99999 up, give
// 0.
const char* SetSkillGamePlay::SecondsText(float remaining) {
    const float up = std::ceil(remaining);
    return Constants::NumberText(up > 0 && up < 99999 ? static_cast<int>(up) : 0,
                                 Constants::NUMBER_STRING_RESOURCE_MAX);
}

void SetSkillGamePlay::SetIconSkill(int idHero) {
    Dress(idHero, true);
}

void SetSkillGamePlay::ForceSetIconSkill(int idHero) {
    Dress(idHero, false);
}

// With fromRecord, a hero without a record leaves the panel untouched. Without it no record is
// read and every skill counts as level 1, though one the controlled hero lacks still stays locked.
void SetSkillGamePlay::Dress(int idHero, bool fromRecord) {
    auto info = fromRecord ? DataController::Get().GetHeroByID(idHero) : nullptr;
    if (fromRecord && !info) return;
    engine::GameObject* main = _PlayerMain.Get();
    const Actor* actor = main ? main->GetInterface<Actor>() : nullptr;
    for (int i = 0; i < static_cast<int>(ImageSkill.size()); ++i) {
        engine::Image* img = ImageSkill[i].Get();
        if (img) img->SetSprite(SkillIconPath(idHero, i));
        // A record with fewer levels than there are icons gives level 0, hence a lock, for the
        // rest.
        const int level = !info ? 1 : (static_cast<size_t>(i) < info->lvlSk.size() ? info->lvlSk[i] : 0);
        // A skill the controlled hero does not carry shows like one not learnt.
        const bool usable = level >= 1 && (!actor || actor->SkillEngine()->GetSkillById(i));
        if (engine::Button* b = At(_allBtnSkill, i)) b->SetInteractable(usable);
        if (img) img->SetColor(usable ? engine::Color::White() : _Gray);
    }
    if (engine::Button* b = _btnAttack.Get())
        if (auto* img = b->gameObject()->GetComponent<engine::Image>()) {
            img->SetSprite(AttackButtonPath(idHero));
            img->SetNativeSize();
        }
}

void SetSkillGamePlay::ResetCoolDown() {
    Actor* a = At(_actors, 0);
    if (BaseSkill* s = a ? a->SkillEngine()->GetSkillById(0) : nullptr) s->ResetCooldown();
}

void SetSkillGamePlay::SetClipSkill() {
    engine::GameObject* main = _PlayerMain.Get();
    Actor* actor = main ? main->GetInterface<Actor>() : nullptr;
    if (!actor) return;
    auto* skills = actor->SkillEngine();
    for (int id = 0; id < kSkillButtons; ++id) {
        const BaseSkill* s = skills->GetSkillById(id);
        engine::Image* clip = At(clipCoolDown, id);
        if (!s || !clip) continue;
        const float r = s->RemainingCooldownTime(), c = s->Cooldown();
        // Remaining time below the full cooldown means it is running: 2 of 8 seconds left fills
        // 0.25 of the overlay. While a skill executes before its cooldown runs, neither branch
        // applies, so the full overlay set by OnCastSkill stays.
        if (r < c) {
            ShowObject(clip, true);
            clip->SetFillAmount(c > 0 ? r / c : 0);
            if (engine::Text* t = At(TextTimeSkill, id)) t->SetText(SecondsText(r));
        } else if (!s->IsExecuting()) {
            ShowObject(clip, false);
        }
    }
    if (const BaseSkill* dash = skills->GetSkillById(BaseSkill::DASH)) {
        const float r = dash->RemainingCooldownTime(), c = dash->Cooldown();
        if (r < c) {
            ShowObject(TextBlink.Get(), true);
            // The dash fills the other way, growing as it recovers: 2 of 8 seconds left gives
            // 0.75.
            if (auto* clip = ClipBlink.Get()) clip->SetFillAmount(c > 0 ? (c - r) / c : 1);
            if (auto* t = TextBlink.Get()) t->SetText(SecondsText(r));
        } else {
            ShowObject(TextBlink.Get(), false);
        }
    }
}

bool SetSkillGamePlay::IsControlledSkill(Actor* caster, BaseSkill* skill) const {
    return caster && skill && _PlayerMain && caster->gameObject() == _PlayerMain.Get() && skill->Id() >= 0 &&
           skill->Id() < kSkillButtons;
}

void SetSkillGamePlay::OnCastSkill(Actor* caster, BaseSkill* skill) {
    if (!IsControlledSkill(caster, skill)) return;
    if (engine::Image* clip = At(clipCoolDown, skill->Id())) {
        ShowObject(clip, true);
        clip->SetFillAmount(1);
    }
    if (engine::Text* t = At(TextTimeSkill, skill->Id())) t->SetText("");
}

void SetSkillGamePlay::OnInterruptSkill(Actor* caster, BaseSkill* skill) {
    // A skill already cooling down keeps its overlay, which SetClipSkill goes on draining.
    if (!IsControlledSkill(caster, skill) || skill->IsCooldowning()) return;
    ShowObject(At(clipCoolDown, skill->Id()), false);
}

void SetSkillGamePlay::OnEnable() {
    // _listening keeps registration to one pair, which OnDisable removes with handlers built from
    // the same object and methods.
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &SetSkillGamePlay::OnCastSkill));
    BattleEvents::Listen(BattleEvents::Key::INTERRUPT_SKILL,
                         BattleEvents::SkillHandler(this, &SetSkillGamePlay::OnInterruptSkill));
    _listening = true;
}

void SetSkillGamePlay::OnDisable() {
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &SetSkillGamePlay::OnCastSkill));
    BattleEvents::Unlisten(BattleEvents::Key::INTERRUPT_SKILL,
                           BattleEvents::SkillHandler(this, &SetSkillGamePlay::OnInterruptSkill));
    _listening = false;
}

void SetSkillGamePlay::Fields(engine::FieldVisitor& f) {
    f("_btnAttack", _btnAttack);
    f("_allBtnSkill", _allBtnSkill);
    f("ImageSkill", ImageSkill);
    f("clipCoolDown", clipCoolDown);
    f("TextTimeSkill", TextTimeSkill);
    f("ClipBlink", ClipBlink);
    f("TextBlink", TextBlink);
    f("_Gray", _Gray);
}

ENGINE_COMPONENT(SetSkillGamePlay);
