/*
 * Runs a queue of fights built once in Start, one entry per hero and skill level, with _current as
 * the index into both the fight list and the template list. BeginFight moves to the next playable
 * entry and StartRound puts its hero on the field. Update then watches the battle each frame and
 * either starts another round or calls EndFight, which records the result and calls BeginFight
 * again. Casts reach the current entry in two ways, from the cast event and from minions found on
 * the field. Once the queue runs out, _done stops both Update and the recording.
 */
#include "flow/setup/HeroGallery.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorPooling.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/minions/Minion.h"
#include "battle/sandbox/BattleSandbox.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/upgraders/SkillLevels.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/Text.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/ResourcePath.h"
#include "game/profile/HeroBalanceTables.h"

namespace Framework::Gallery {

using BrackwynGames::Util::ResourcePath;
using Character::Actor;
using Character::BattleEvents;

namespace {

constexpr const char* kHeroFolder = "BaseFramework/Prefabs/Ravude-Fixed/";

// Rounds to two decimals, so 12.346 becomes 12.35. Infinity and NaN become 0 because JSON has no
// such numbers, and a tiny negative such as -0.001, which rounds to minus zero, is returned as
// plain 0.
double Rounded(float value) {
    if (!std::isfinite(value)) return 0;
    const double r = std::round(static_cast<double>(value) * 100.0) / 100.0;
    return r == 0 ? 0.0 : r;
}

}  // namespace

void HeroGallery::Fields(engine::FieldVisitor& f) {
    f("_sandbox", _sandbox);
    f("_caption", _caption);
    f("_levels", _levels);
    f("_fightSeconds", _fightSeconds);
    f("_longestFightSeconds", _longestFightSeconds);
    f("_heroX", _heroX);
    f("_heroY", _heroY);
}

void HeroGallery::Start() {
    // The callback captures this, so the handle is kept and OnDestroy removes the section before
    // the component is gone.
    _dumpSection = gameObject()->engine().Module<engine::AutomationDriver>().AddDumpSection(
        "gallery", [this] { return DumpJson(); });
    engine::Resources& res = gameObject()->engine().resources();
    const auto& names = HeroBalanceTables::nameLoadResourceRavude;
    for (size_t h = 0; h < names.size(); ++h) {
        const std::string path = ResourcePath::ToContent(ResourcePath::Join(kHeroFolder, names[h]));
        engine::GameObject* t = res.LoadTemplate(path);
        if (!t)
            engine::Log::Warning("HeroGallery: hero {} template \"{}\" did not load: {}", h, path,
                                 res.LastError());
        // A hero whose template failed to load still gets its entries, which keeps both lists
        // aligned by index; BeginFight later marks them missing. With levels 1 and 10, hero 2 owns
        // entries 4 and 5.
        for (int level : _levels) {
            Fight fight;
            fight.heroId = static_cast<int>(h);
            fight.hero = names[h];
            fight.level = level;
            _fights.push_back(std::move(fight));
            _templates.emplace_back(t);
        }
    }
    // Checked after the list is built, so the dump still shows every fight, each with a null
    // outcome.
    if (!_sandbox.Get()) {
        engine::Log::Error("HeroGallery '{}': no battle sandbox to fight in", gameObject()->name());
        _done = true;
        return;
    }
    BeginFight();
}

// Paired with OnDisable: casts made while the component is disabled are not recorded.
void HeroGallery::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL,
                         BattleEvents::SkillHandler(this, &HeroGallery::OnCast));
}

void HeroGallery::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL,
                           BattleEvents::SkillHandler(this, &HeroGallery::OnCast));
}

void HeroGallery::OnDestroy() {
    // Zero means Start never registered a section. The driver is looked up as optional, since it
    // may already be gone at teardown.
    if (_dumpSection == 0) return;
    if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
        driver->RemoveDumpSection(_dumpSection);
    _dumpSection = 0;
}

void HeroGallery::ShowCaption(const std::string& text) {
    if (engine::Text* caption = _caption.Get()) caption->SetText(text);
}

void HeroGallery::BeginFight() {
    Sandbox::BattleSandbox* sandbox = _sandbox.Get();
    // _current starts at -1, so the first call lands on entry 0. Entries without a template are
    // passed over in the same call and get their outcome here, as they never reach EndFight.
    for (++_current; _current < static_cast<int>(_fights.size()); ++_current) {
        if (_templates[static_cast<size_t>(_current)].Get()) break;
        _fights[static_cast<size_t>(_current)].outcome = "missing";
    }
    if (_current >= static_cast<int>(_fights.size())) {
        // Steps back onto the last entry so that Current() stays a valid index: after 10 fights it
        // is 9, not 10.
        _current = static_cast<int>(_fights.size()) - 1;
        _done = true;
        _hero = engine::Ref<Actor>();
        engine::Log::Info("HeroGallery: {} fights done", _fights.size());
        ShowCaption(fmt::format("All {} fights done", _fights.size()));
        return;
    }
    const Fight& fight = _fights[static_cast<size_t>(_current)];
    const auto& names = HeroBalanceTables::nameAllheroes;
    // Falls back to the template's name when the hero id lies beyond the display name list.
    const char* shown = fight.heroId >= 0 && static_cast<size_t>(fight.heroId) < names.size()
                            ? names[static_cast<size_t>(fight.heroId)]
                            : fight.hero.c_str();
    ShowCaption(fmt::format("{} at skill level {} (fight {} of {})", shown, fight.level, _current + 1,
                            _fights.size()));
    sandbox->Heroes().assign(
        1, Sandbox::SandboxSpawn{_templates[static_cast<size_t>(_current)], {_heroX, _heroY, 0}});
    // Must be zero before StartRound, which takes it as the sign of a fight's first round and then
    // notes the minions already standing.
    _earlierRounds = 0;
    ClearEarlierMinions();
    StartRound();
}

void HeroGallery::ClearEarlierMinions() {
    // Totems, turrets and other minions without a lifetime would stand on into every later fight and fight
    // beside another hero: the field is the hero's and the group's alone.
    const auto* registry = Character::GlobalTargetFinder::Instance();
    const Sandbox::BattleSandbox* sandbox = _sandbox.Get();
    if (!registry || !sandbox) return;
    // Leftovers are gathered first and despawned in a second loop, because despawning could change
    // the team lists while they are being walked.
    std::vector<engine::Ref<Actor>> leftovers;
    for (int team : {Sandbox::BattleSandbox::HEROES, Sandbox::BattleSandbox::MONSTERS})
        if (const auto* list = registry->GetTeamActors(team))
            for (const auto& unit : *list) {
                Actor* actor = unit.Get();
                if (!actor || !actor->gameObject()->activeSelf()) continue;
                // This runs before the new battle starts, so Units() still holds the previous
                // battle's fighters, and those are left alone here.
                const bool fighter = std::any_of(sandbox->Units().begin(), sandbox->Units().end(),
                                                 [actor](const auto& u) { return u.actor.Get() == actor; });
                if (!fighter) leftovers.emplace_back(actor);
            }
    // Each one is tested again, as despawning an earlier one may have taken it off the field too.
    for (const auto& ref : leftovers)
        if (Actor* actor = ref.Get(); actor && actor->gameObject()->activeSelf()) {
            if (auto* pooling = actor->GetComponent<Character::ActorPooling>()) pooling->Reset();
            BrackwynGames::Pooling::PoolFactory::Despawn(actor->gameObject());
        }
}

void HeroGallery::StartRound() {
    Sandbox::BattleSandbox* sandbox = _sandbox.Get();
    sandbox->StartBattle();
    // The hero is looked up anew each round, since the actor from the last round need not be the
    // one now on the field. It stays none when the sandbox fielded nobody for the hero team.
    _hero = engine::Ref<Actor>();
    for (const auto& unit : sandbox->Units())
        if (Actor* a = unit.actor.Get(); a && a->TeamId() == Sandbox::BattleSandbox::HEROES) {
            _hero = a;
            break;
        }
    // Levels count from 1 here and from 0 in the skill code, so level 10 is passed as 9. It is
    // applied in every round, not just the first.
    if (Actor* hero = _hero.Get())
        Skills::ApplyFixedSkillLevel(*hero, _fights[static_cast<size_t>(_current)].level - 1);
    // Taken in the first round only. Minions raised in round one and still standing in round two
    // are therefore not mistaken for old ones.
    if (_earlierRounds == 0) {
        _earlierMinions.clear();
        for (const auto& minion : HeroMinions()) _earlierMinions.push_back(minion.first);
    }
}

// True when every unlocked skill from the basic attack to the dash is in the cast list; absent and
// locked skills are not waited for. Without a hero or a skill engine it is also true, so the
// ordinary cap applies and a win is not replayed. The binary search relies on AddCast keeping the
// list sorted.
bool HeroGallery::CastWholeKit() {
    Actor* hero = _hero.Get();
    const auto* skills = hero ? hero->SkillEngine() : nullptr;
    if (!skills) return true;
    const auto& casts = _fights[static_cast<size_t>(_current)].casts;
    for (int id = Skills::BaseSkill::BASIC_ATTACK; id <= Skills::BaseSkill::DASH; ++id) {
        const Skills::BaseSkill* skill = skills->GetSkillById(id);
        if (skill && !skill->IsLocked() && !std::binary_search(casts.begin(), casts.end(), id)) return false;
    }
    return true;
}

// Everything is written before BeginFight moves _current on. The time covers all rounds: 8
// finished seconds plus 5 in the current round give 13.
void HeroGallery::EndFight(const char* outcome) {
    Fight& fight = _fights[static_cast<size_t>(_current)];
    fight.outcome = outcome;
    fight.time = _earlierRounds + (_sandbox.Get() ? _sandbox.Get()->ElapsedTime() : 0);
    BeginFight();
}

// Inserts in order and skips duplicates, so casts 3, 1, 3 are stored as 1, 3.
void HeroGallery::AddCast(int id) {
    auto& casts = _fights[static_cast<size_t>(_current)].casts;
    const auto at = std::lower_bound(casts.begin(), casts.end(), id);
    if (at == casts.end() || *at != id) casts.insert(at, id);
}

// The event reports other actors' casts as well, so only those of the hero under test are kept.
void HeroGallery::OnCast(Actor* caster, Skills::BaseSkill* skill) {
    if (_done || !skill || !caster || caster != _hero.Get()) return;
    AddCast(skill->Id());
}

std::vector<std::pair<int, int>> HeroGallery::HeroMinions() const {
    std::vector<std::pair<int, int>> found;  // (instance id, summoning skill id)
    Actor* hero = _hero.Get();
    const auto* registry = Character::GlobalTargetFinder::Instance();
    const auto* team = hero && registry ? registry->GetTeamActors(hero->TeamId()) : nullptr;
    if (!team) return found;
    for (const auto& unit : *team) {
        const Actor* minion = unit.Get();
        const auto* link = minion ? minion->gameObject()->GetComponent<Character::Minion>() : nullptr;
        // Team membership is not enough: only a unit whose master is this very hero counts.
        if (link && link->Master() == hero)
            found.emplace_back(minion->gameObject()->GetInstanceID(), link->SummonSkillId);
    }
    return found;
}

void HeroGallery::NoteSummoningSkills() {
    for (const auto& [minion, skill] : HeroMinions()) {
        // A minion of an earlier fight of the same pooled hero says nothing about this one.
        if (std::find(_earlierMinions.begin(), _earlierMinions.end(), minion) != _earlierMinions.end())
            continue;
        // Summoning ids outside the kit's range are ignored, as CastWholeKit never asks for them.
        if (skill >= Skills::BaseSkill::BASIC_ATTACK && skill <= Skills::BaseSkill::DASH) AddCast(skill);
    }
}

void HeroGallery::Update() {
    Sandbox::BattleSandbox* sandbox = _sandbox.Get();
    if (_done || !sandbox || _current < 0) return;
    // Must come before the kit check, so that a skill first seen through its minion this frame
    // already counts.
    NoteSummoningSkills();
    const float elapsed = _earlierRounds + sandbox->ElapsedTime();
    // A kit still short of a skill (one of low favour, or a reaction that waits for its chance) gets up to
    // the longer cap; a whole kit ends the fight at the ordinary one.
    const bool whole = CastWholeKit();
    // With caps of 20 and 40, a fight at 25 seconds ends if the kit is whole and runs on if not.
    // The max keeps a longer cap configured below the ordinary one from shortening the fight.
    const float cap = whole ? _fightSeconds : std::max(_fightSeconds, _longestFightSeconds);
    // The end of the battle is tested before the cap, so a win in the frame that reaches the cap
    // is still recorded as won.
    if (sandbox->IsOver()) {
        const bool won = sandbox->Winner() == Sandbox::BattleSandbox::HEROES;
        // The cap limits the sum of all rounds: after wins at 12 and then 15 seconds, 27 are
        // carried over and the third round has 13 left of 40.
        if (won && elapsed < cap && !whole) {
            // Won before the kit was shown whole: the same hero meets the group again.
            _earlierRounds = elapsed;
            StartRound();
            return;
        }
        EndFight(won ? "won" : "lost");
    } else if (elapsed >= cap) {
        EndFight("time");
    }
}

std::string HeroGallery::DumpJson() const {
    using nlohmann::json;
    json fights = json::array();
    for (const Fight& f : _fights) {
        json entry;
        entry["heroId"] = f.heroId;
        entry["hero"] = f.hero;
        entry["level"] = f.level;
        entry["casts"] = f.casts;
        // A fight still waiting or under way has an empty outcome and is dumped as null, which
        // tells it apart from a finished one.
        entry["outcome"] = f.outcome.empty() ? json(nullptr) : json(f.outcome);
        entry["time"] = Rounded(f.time);
        fights.push_back(std::move(entry));
    }
    json out;
    out["done"] = _done;
    out["current"] = _current;
    out["fights"] = std::move(fights);
    return out.dump();
}

}  // namespace Framework::Gallery

ENGINE_COMPONENT(Framework::Gallery::HeroGallery);
