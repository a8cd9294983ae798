/*
 * Carries button clicks to the skill engine in two steps. A click calls RequestCast, which asks
 * the actor for the cast state and remembers one skill id; the next Tick casts it and clears the
 * request. SetActive attaches or detaches the buttons, and clicks count only while it is on.
 */
#include "battle/actors/AutoAttack.h"

#include "battle/actors/Actor.h"
#include "battle/actors/states/ActorCastSkillState.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/ui/Button.h"

namespace Framework::Character {

AutoAttack::AutoAttack(Actor* actor) : _actor(actor) {}

AutoAttack::~AutoAttack() {
    Unbind();
}

void AutoAttack::SetButtons(engine::Joystick*, engine::Button* btnDash, engine::Button*,
                            engine::Button* btnSkill0, engine::Button* btnSkill1, engine::Button* btnSkill2) {
    // Unbind reaches only the buttons held now, so it must run before they are replaced or the old
    // ones keep calling this object.
    Unbind();
    _btnDash = btnDash;
    _btnSkill0 = btnSkill0;
    _btnSkill1 = btnSkill1;
    _btnSkill2 = btnSkill2;
    if (_active) Bind();
}

void AutoAttack::Bind() {
    // Keeps a repeated Bind from adding the listeners twice.
    Unbind();
    if (auto* b = _btnDash.Get()) b->onClick.AddListener(this, &AutoAttack::OnClickDash);
    if (auto* b = _btnSkill0.Get()) b->onClick.AddListener(this, &AutoAttack::OnClickSkill0);
    if (auto* b = _btnSkill1.Get()) b->onClick.AddListener(this, &AutoAttack::OnClickSkill1);
    if (auto* b = _btnSkill2.Get()) b->onClick.AddListener(this, &AutoAttack::OnClickSkill2);
}

void AutoAttack::Unbind() {
    if (auto* b = _btnDash.Get()) b->onClick.RemoveListener(this, &AutoAttack::OnClickDash);
    if (auto* b = _btnSkill0.Get()) b->onClick.RemoveListener(this, &AutoAttack::OnClickSkill0);
    if (auto* b = _btnSkill1.Get()) b->onClick.RemoveListener(this, &AutoAttack::OnClickSkill1);
    if (auto* b = _btnSkill2.Get()) b->onClick.RemoveListener(this, &AutoAttack::OnClickSkill2);
}

void AutoAttack::SetActive(bool value) {
    _active = value;
    if (Actor* actor = _actor.Get())
        for (const auto& skill : actor->SkillEngine()->ActiveSkills())
            if (skill && skill->Id() != Skills::BaseSkill::BASIC_ATTACK) skill->SetIgnore(value);
    if (value) {
        Bind();
        _waitToEnableInput = true;
        _waitToDisableInput = false;
    } else {
        Unbind();
        _waitToEnableInput = false;
        _waitToDisableInput = true;
    }
}

void AutoAttack::RequestCast(int skillId) {
    // One request at a time: with skill 1 waiting, a click for skill 2 before the next Tick is
    // ignored.
    if (!_active || _lock || _waitedToCast) return;
    Actor* actor = _actor.Get();
    if (!actor) return;
    actor->ChangeState<ActorCastSkillState>();
    _waitedSkillId = skillId;
    _waitedToCast = true;
}

void AutoAttack::Tick() {
    Actor* actor = _actor.Get();
    if (!actor) return;
    // If the actor is no longer in the cast state, the request is dropped below instead of being
    // cast late.
    if (_waitedToCast && actor->IsCurrentState<ActorCastSkillState>()) {
        Skills::BaseSkill* skill = actor->SkillEngine()->GetSkillById(_waitedSkillId);
        if (skill && !skill->IsExecuting()) actor->SkillEngine()->CastSkillById(_waitedSkillId);
    }
    _waitedSkillId = -99;
    _waitedToCast = false;
    if (_active) {
        _waitToEnableInput = false;
    } else if (_waitToDisableInput) {
        // The flag stays set until a Tick finds the actor outside the empty state.
        if (actor->IsInEmptyState())
            actor->BackToDefaultState();
        else
            _waitToDisableInput = false;
    }
}

}  // namespace Framework::Character
