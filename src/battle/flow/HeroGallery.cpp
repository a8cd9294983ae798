/*
 * Runs each hero through a sandbox battle at each configured skill level and records the outcome,
 * the time and the skills cast. Start builds the list of fights, BeginFight picks the next one
 * that can run, and StartRound starts the battle and finds the hero. Update watches the clock and
 * the winner and either replays the round or calls EndFight, which leads back to BeginFight.
 * _current indexes both _fights and _templates, so the two lists must stay the same length. The
 * results are readable at any time through the "gallery" dump section.
 */
#include "battle/flow/HeroGallery.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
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
#include "framework/util/ResourcePath.h"
#include "engine/ui/Text.h"
#include "game/profile/HeroBalanceTables.h"

namespace Framework::Gallery {

using Character::Actor;
using Character::BattleEvents;
using BrackwynGames::Util::ResourcePath;

namespace {

constexpr const char* kHeroFolder = "BaseFramework/Prefabs/Ravude-Fixed/";

// Two decimals for the dump: 12.3456 becomes 12.35. Infinity and NaN, which JSON cannot express,
// become 0, and a negative zero, as from -0.001, becomes plain 0.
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
    f("_heroX", _heroX);
    f("_heroY", _heroY);
}

// The dump section is added first, so the state can be read even when the sandbox is missing and
// no fight starts.
void HeroGallery::Start() {
    _dumpSection = gameObject()->engine().Module<engine::AutomationDriver>().AddDumpSection(
        "gallery", [this] { return DumpJson(); });
    engine::Resources& res = gameObject()->engine().resources();
    const auto& names = HeroBalanceTables::nameLoadResourceRavude;
    for (size_t h = 0; h < names.size(); ++h) {
        const std::string path = ResourcePath::ToContent(ResourcePath::Join(kHeroFolder, names[h]));
        engine::GameObject* t = res.LoadTemplate(path);
        if (!t) engine::Log::Warning("HeroGallery: hero {} template \"{}\" did not load: {}", h, path, res.LastError());
        // Fights are grouped by hero: with levels 1 and 5, hero 0 gets fights 0 and 1, hero 1 gets
        // 2 and 3. A template that failed to load is still stored, so the indexes match and
        // BeginFight can mark the fight "missing".
        for (int level : _levels) {
            Fight fight;
            fight.heroId = static_cast<int>(h);
            fight.hero = names[h];
            fight.level = level;
            _fights.push_back(std::move(fight));
            _templates.emplace_back(t);
        }
    }
    if (!_sandbox.Get()) {
        engine::Log::Error("HeroGallery '{}': no battle sandbox to fight in", gameObject()->name());
        _done = true;
        return;
    }
    BeginFight();
}

void HeroGallery::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::CAST_SKILL, BattleEvents::SkillHandler(this, &HeroGallery::OnCast));
}

void HeroGallery::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::CAST_SKILL, BattleEvents::SkillHandler(this, &HeroGallery::OnCast));
}

// An id of 0 means no section was added. The section's callback captures this object, so it has to
// go before the object does.
void HeroGallery::OnDestroy() {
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
    // Advances before testing, so the fight just finished is not picked again.
    for (++_current; _current < static_cast<int>(_fights.size()); ++_current) {
        if (_templates[static_cast<size_t>(_current)].Get()) break;
        _fights[static_cast<size_t>(_current)].outcome = "missing";
    }
    if (_current >= static_cast<int>(_fights.size())) {
        // Steps back to the last fight so that _current does not point past the list; with an
        // empty list it becomes -1.
        _current = static_cast<int>(_fights.size()) - 1;
        _done = true;
        _hero = engine::Ref<Actor>();
        engine::Log::Info("HeroGallery: {} fights done", _fights.size());
        ShowCaption(fmt::format("All {} fights done", _fights.size()));
        return;
    }
    const Fight& fight = _fights[static_cast<size_t>(_current)];
    const auto& names = HeroBalanceTables::nameAllheroes;
    const char* shown = fight.heroId >= 0 && static_cast<size_t>(fight.heroId) < names.size()
                            ? names[static_cast<size_t>(fight.heroId)]
                            : fight.hero.c_str();
    ShowCaption(fmt::format("{} at skill level {} (fight {} of {})", shown, fight.level, _current + 1,
                            _fights.size()));
    // Replaces the whole hero list, so the previous fight's hero does not join this one.
    sandbox->Heroes().assign(1, Sandbox::SandboxSpawn{_templates[static_cast<size_t>(_current)], {_heroX, _heroY, 0}});
    // Reset here and not in StartRound, because a replayed round must keep the time already
    // fought.
    _earlierRounds = 0;
    StartRound();
}

// Also used for replays, so the hero is looked up again after each StartBattle. If none is found,
// _hero stays null and OnCast ignores all casts.
void HeroGallery::StartRound() {
    Sandbox::BattleSandbox* sandbox = _sandbox.Get();
    sandbox->StartBattle();
    _hero = engine::Ref<Actor>();
    for (const auto& unit : sandbox->Units())
        if (Actor* a = unit.actor.Get(); a && a->TeamId() == Sandbox::BattleSandbox::HEROES) {
            _hero = a;
            break;
        }
    // Levels in the list count from 1, while the call takes them from 0: level 1 is passed as 0.
    if (Actor* hero = _hero.Get()) Skills::ApplyFixedSkillLevel(*hero, _fights[static_cast<size_t>(_current)].level - 1);
}

// True once each unlocked skill from BASIC_ATTACK to DASH has been cast; absent and locked ones do
// not count. A missing hero or skill engine also gives true, so that the fight ends instead of
// being replayed.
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

// The result is written before BeginFight, which moves _current on and may clear _earlierRounds.
// Rounds of 12 s and 8 s are recorded as 20.
void HeroGallery::EndFight(const char* outcome) {
    Fight& fight = _fights[static_cast<size_t>(_current)];
    fight.outcome = outcome;
    fight.time = _earlierRounds + (_sandbox.Get() ? _sandbox.Get()->ElapsedTime() : 0);
    BeginFight();
}

void HeroGallery::OnCast(Actor* caster, Skills::BaseSkill* skill) {
    if (_done || !skill || !caster || caster != _hero.Get()) return;
    auto& casts = _fights[static_cast<size_t>(_current)].casts;
    const int id = skill->Id();
    // Keeps the ids sorted and unique, as the binary search in CastWholeKit requires: 1 added to
    // {0, 2} gives {0, 1, 2}, and a second 2 changes nothing.
    const auto at = std::lower_bound(casts.begin(), casts.end(), id);
    if (at == casts.end() || *at != id) casts.insert(at, id);
}

void HeroGallery::Update() {
    Sandbox::BattleSandbox* sandbox = _sandbox.Get();
    if (_done || !sandbox || _current < 0) return;
    // The limit covers all rounds of a fight together. With 30 seconds, a win at 12 with skills
    // still uncast starts another round, which ends as "time" 18 seconds in if undecided. A loss
    // ends the fight at once.
    const float elapsed = _earlierRounds + sandbox->ElapsedTime();
    if (sandbox->IsOver()) {
        const bool won = sandbox->Winner() == Sandbox::BattleSandbox::HEROES;
        if (won && elapsed < _fightSeconds && !CastWholeKit()) {
            // Won before the kit was shown whole: the same hero meets the group again.
            _earlierRounds = elapsed;
            StartRound();
            return;
        }
        EndFight(won ? "won" : "lost");
    } else if (elapsed >= _fightSeconds) {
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
        // Null marks a fight that has not ended yet, as opposed to "won", "lost", "time" or
        // "missing".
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
