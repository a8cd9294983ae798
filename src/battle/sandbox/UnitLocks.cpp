/*
 * Takes a flat reading of a unit from its skill, movement, input, health, status and animation
 * parts, and turns such readings into JSON. Read fills the struct, and the Switches helper maps it
 * to one JSON object that SameSwitches, Differences and Json all share. Because comparison and
 * text come from the same object, two readings count as equal exactly when their listed switches
 * print the same. The list of live statuses stays outside that object and is added by Json alone.
 */
#include "battle/sandbox/UnitLocks.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "battle/actors/Actor.h"
#include "battle/actors/HealthBar.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/IShield.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/DamageCalculator.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/effects/status/Panic.h"
#include "battle/effects/status/Taunt.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/util/TypeName.h"

namespace Framework::Sandbox {

using Character::Actor;

namespace {
// Keeps four decimals: 0.33333 becomes 3333.3, then 3333, then 0.3333. A tiny negative such as
// -0.00001 rounds to negative zero, which the last line turns into plain zero.
float Round(float v) {
    float r = std::round(v * 10000.0f) / 10000.0f;
    return r == 0 ? 0.0f : r;
}
}  // namespace

// Optional parts are tested before use, and a missing one leaves the field's default in place: a
// unit without a collider reads as colliderEnabled true, and one without a health bar as
// healthBarShown true. The skill, movement, input, target, status and animation parts are used
// without a test, so the unit must have them.
UnitLocks UnitLocks::Read(const Actor& actor) {
    UnitLocks l;
    l.team = actor.TeamId();
    l.layer = actor.gameObject()->layer();
    Character::ISkillEngine* skills = actor.SkillEngine();
    l.skillsLocked = skills->IsLocked();
    // One locked skill among the three is enough to set the flag, and an id with no skill is
    // skipped.
    for (int id = 0; id <= 2; ++id)
        if (Skills::BaseSkill* s = skills->GetSkillById(id); s && s->IsLocked()) l.buttonSkillsLocked = true;
    if (Skills::BaseSkill* basic = skills->GetSkillById(Skills::BaseSkill::BASIC_ATTACK))
        l.basicLocked = basic->IsLocked();
    // Looks at the active skills only, so an ignored skill outside that list does not show here.
    for (const auto& ref : skills->ActiveSkills())
        if (Skills::BaseSkill* s = ref.Get(); s && s->Ignore()) l.skillsIgnored = true;
    l.blockMovement = actor.MovementEngine()->BlockMovement();
    l.staticMovement = actor.MovementEngine()->Static();
    l.inputActive = actor.PlayerInput()->Active();
    l.inputLocked = actor.PlayerInput()->Lock();
    l.joystickScalar = actor.PlayerInput()->JoystickDirectionScalar();
    l.stateTransitionsLocked = actor.LockStateTransitions();
    l.targeting = actor.TargetFinder()->IsUpdatingTargetEnemy();
    if (auto* c = actor.gameObject()->GetInterface<engine::Collider2D>()) l.colliderEnabled = c->enabled();
    if (Character::UI::HealthBar* bar = actor.HealthBar()) l.healthBarShown = bar->gameObject()->activeSelf();
    l.visible = actor.Visible();
    if (Character::IHealth* h = actor.Health()) {
        l.invincible = h->Invincible();
        // The shield is read through the health part, so it stays 0 when that object does not also
        // implement IShield.
        if (auto* s = dynamic_cast<Character::IShield*>(h)) l.shield = Round(s->CurrentShield());
    }
    l.hurt = actor.IsHurt;
    Character::IStatusEngine* statuses = actor.StatusEngine();
    l.statusEngineLocked = statuses->IsLocked();
    l.ignoreNegativeStatus = statuses->IgnoreNegativeStatus();
    l.immunePanic = statuses->IsImmune(typeid(Status::Panic));
    l.immuneTaunt = statuses->IsImmune(typeid(Status::Taunt));
    // Damage immunity is known to the concrete calculator, not asked through the interface; with
    // another kind of calculator both flags stay false.
    if (auto* calc = dynamic_cast<Damage::DamageCalculator*>(actor.DamageCalculator())) {
        l.immunePhysical = calc->IsImmune(Damage::DamageType::PHYSICAL);
        l.immuneMagic = calc->IsImmune(Damage::DamageType::MAGIC);
    }
    Character::IAnimationEngine* anim = actor.AnimationEngine();
    l.animationTimeScale = Round(anim->TimeScale());
    l.alpha = Round(anim->SkeletonAlpha());
    if (auto* skeleton = actor.gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
        engine::Color c = skeleton->tint();
        // Whole hundredths keep the tint a short, stable text: a colour of 1, 0.5, 0, 1 reads
        // "100,50,0,100". Without a skeleton the text stays empty.
        auto h = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); };
        l.tint = h(c.r) + "," + h(c.g) + "," + h(c.b) + "," + h(c.a);
    }
    if (Attributes::AttributeGroup* g = actor.Attribute()) {
        l.attack = Round(g->GetAttributeValue(AttributeKey::DAMAGE));
        l.damageReceiveMul = Round(g->GetAttributeValue(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER));
        l.addSpeed = Round(g->GetAttributeValue(AttributeKey::ADDITIONAL_SPEED));
    }
    // References that no longer resolve are skipped. The typeid of the dereferenced pointer gives
    // the concrete status class, not BaseStatus.
    for (const auto& ref : statuses->Statuses())
        if (Status::BaseStatus* s = ref.Get())
            l.statuses.push_back(BrackwynGames::Util::TypeName::Short(typeid(*s)));
    return l;
}

namespace {
// Four decimals in a double, so the text reads 0.1, never 0.10000000149.
double D(float v) {
    // Widening comes before rounding: 0.1f as a double times 10000 is about 1000.00001, which
    // rounds to 1000 and gives the double nearest 0.1. Dividing as a float would bring the long
    // tail back. For joystickScalar this is the only rounding, since Read stores it raw.
    double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;
}

// Each inner pair starts with a string, so the library builds an object keyed by name. A field
// added to UnitLocks has to be added here too, or it will be missing from the dump and from both
// comparisons.
nlohmann::json Switches(const UnitLocks& l) {
    return {{"team", l.team},
            {"layer", l.layer},
            {"skillsLocked", l.skillsLocked},
            {"buttonSkillsLocked", l.buttonSkillsLocked},
            {"basicLocked", l.basicLocked},
            {"skillsIgnored", l.skillsIgnored},
            {"blockMovement", l.blockMovement},
            {"staticMovement", l.staticMovement},
            {"inputActive", l.inputActive},
            {"inputLocked", l.inputLocked},
            {"joystickScalar", D(l.joystickScalar)},
            {"stateTransitionsLocked", l.stateTransitionsLocked},
            {"targeting", l.targeting},
            {"colliderEnabled", l.colliderEnabled},
            {"healthBarShown", l.healthBarShown},
            {"visible", l.visible},
            {"invincible", l.invincible},
            {"hurt", l.hurt},
            {"statusEngineLocked", l.statusEngineLocked},
            {"ignoreNegativeStatus", l.ignoreNegativeStatus},
            {"immunePanic", l.immunePanic},
            {"immuneTaunt", l.immuneTaunt},
            {"immunePhysical", l.immunePhysical},
            {"immuneMagic", l.immuneMagic},
            {"animationTimeScale", D(l.animationTimeScale)},
            {"alpha", D(l.alpha)},
            {"tint", l.tint},
            {"attack", D(l.attack)},
            {"damageReceiveMul", D(l.damageReceiveMul)},
            {"addSpeed", D(l.addSpeed)},
            {"shield", D(l.shield)}};
}
}  // namespace

// Compares the rounded values, so a joystick scalar of 1 and one of 1.00001 count as the same.
bool UnitLocks::SameSwitches(const UnitLocks& o) const {
    return Switches(*this) == Switches(o);
}

// This reading is the "before" side and the argument the "after" side. Both objects hold the same
// keys, so the lookup in b finds an existing entry and adds none. A changed flag gives a line like
// "skillsLocked: false -> true", and lines come in alphabetical order of the names.
std::vector<std::string> UnitLocks::Differences(const UnitLocks& o) const {
    std::vector<std::string> out;
    nlohmann::json a = Switches(*this), b = Switches(o);
    for (auto it = a.begin(); it != a.end(); ++it)
        if (b[it.key()] != it.value())
            out.push_back(it.key() + ": " + it.value().dump() + " -> " + b[it.key()].dump());
    return out;
}

std::string UnitLocks::Json() const {
    nlohmann::json j = Switches(*this);
    j["statuses"] = statuses;
    return j.dump();
}

}  // namespace Framework::Sandbox
