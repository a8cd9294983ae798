/*
 * Equips the sandbox's heroes for a skill test and records the attributes they end up with. Items
 * are handed out in Start, to units the sandbox has already spawned, so its fight must have begun
 * by then. Talents wait in Update until the target registry knows the whole hero team; they are
 * added once, and Capture then stores the text that the dump section returns.
 */
#include "battle/sandbox/SkillLabLoadout.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/actors/Actor.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/sandbox/BattleSandbox.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/automation/AutomationDriver.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Sandbox {

void SkillLabLoadout::Fields(engine::FieldVisitor& f) {
    f("_sandbox", _sandbox);
    f("_attackTalents", _attackTalents);
    f("_defenceTalents", _defenceTalents);
    f("_supportTalents", _supportTalents);
    f("_heroes", _heroes);
}

void SkillLabLoadout::Start() {
    // The callback refers to this object, so OnDestroy has to take the section out again.
    _dumpSection = gameObject()->engine().Module<engine::AutomationDriver>().AddDumpSection(
        "loadout", [this] { return DumpJson(); });
    BattleSandbox* sandbox = _sandbox.Get();
    Items::ItemManager* items = Items::ItemManager::Instance();
    if (!sandbox || !items) return;
    size_t heroIndex = 0;
    for (const auto& unit : sandbox->Units()) {
        Character::Actor* actor = unit.actor.Get();
        if (!actor || actor->TeamId() != BattleSandbox::HEROES) continue;
        // Loadouts go by position among the living references to heroes: the second hero found
        // gets entry 1. Heroes beyond the end of the list get no items.
        if (heroIndex < _heroes.size()) {
            const HeroLoadout& l = _heroes[heroIndex];
            items->AddHeroItems(actor, Items::HeroItems{l._redItem, l._artifact, l._artifactLevel});
        }
        ++heroIndex;
    }
}

void SkillLabLoadout::Update() {
    if (_talentsAdded) return;
    BattleSandbox* sandbox = _sandbox.Get();
    auto* registry = Character::GlobalTargetFinder::Instance();
    Talents::TalentManager* talents = Talents::TalentManager::Instance();
    if (!sandbox || !registry || !talents) return;
    const Character::ActorList* team = registry->GetTeamActors(BattleSandbox::HEROES);
    size_t heroes = 0;
    for (const auto& unit : sandbox->Units())
        if (unit.actor && unit.actor->TeamId() == BattleSandbox::HEROES) ++heroes;
    // Retries on later frames until enough actors are registered: with three heroes spawned and
    // two registered, nothing is added yet.
    if (!team || team->size() < heroes) return;
    talents->AddTeamTalents(BattleSandbox::HEROES,
                            Talents::TalentLevels{_attackTalents, _defenceTalents, _supportTalents});
    // Keeps later frames from adding the talents a second time.
    _talentsAdded = true;
    Capture();
}

// Builds the JSON by hand as a snapshot; attribute changes later in the fight do not show in it.
void SkillLabLoadout::Capture() {
    std::string out = "[";
    bool firstUnit = true;
    for (const auto& unit : _sandbox->Units()) {
        Character::Actor* actor = unit.actor.Get();
        if (!actor || actor->TeamId() != BattleSandbox::HEROES || !actor->Attribute()) continue;
        out += firstUnit ? "" : ",";
        firstUnit = false;
        // In a fmt format string a doubled brace prints one literal brace.
        out += fmt::format("{{\"template\":\"{}\",\"attributes\":{{", unit.templateName);
        bool first = true;
        for (std::string_view key : actor->Attribute()->AttributeNames()) {
            // Rounded to four decimals, so 0.123456 is written as about 0.1235.
            float v = std::round(actor->Attribute()->GetAttributeValue(key) * 10000.0f) / 10000.0f;
            out += fmt::format("{}\"{}\":{}", first ? "" : ",", key, v);
            first = false;
        }
        out += "}}";
    }
    _captured = out + "]";
}

std::string SkillLabLoadout::DumpJson() const {
    return _captured;
}

void SkillLabLoadout::OnDestroy() {
    if (_dumpSection != 0)
        if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
            driver->RemoveDumpSection(_dumpSection);
    // Zero marks the section as removed, so a second call would do nothing.
    _dumpSection = 0;
}

}  // namespace Framework::Sandbox

ENGINE_COMPONENT(Framework::Sandbox::SkillLabLoadout);
