/*
 * Runs a fight from spawning to verdict around one shared list, _units. StartBattle fills it, the
 * referee counts live units in it each frame, and the dump reads it. Obstacles are built once in
 * Start, before the first fight can spawn anyone, and stay for later fights. Setting _winner ends
 * the fight: Update then returns early until StartBattle clears it, which makes StartBattle the
 * way into a rematch as well.
 */
#include "battle/sandbox/BattleSandbox.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorPooling.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/pathfinding/Blockable.h"
#include "battle/actors/pathfinding/GridManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/TypeName.h"

namespace Framework::Sandbox {

using BrackwynGames::Pooling::PoolFactory;
using Character::Actor;

namespace {

// Four decimals: enough to follow a unit, few enough that float noise never reaches the text.
double Rounded(float value) {
    // JSON has no number for NaN or infinity, so both are written as 0.
    if (!std::isfinite(value)) return 0;
    // For example 1.23456 becomes 1.2346, and -0.00001 rounds to negative zero, which the next
    // line turns into plain 0.
    double r = std::round(static_cast<double>(value) * 10000.0) / 10000.0;
    return r == 0 ? 0.0 : r;  // no "-0.0"
}

}  // namespace

void BattleSandbox::Fields(engine::FieldVisitor& f) {
    f("_heroes", _heroes);
    f("_monsters", _monsters);
    f("_obstacles", _obstacles);
    f("_obstacleRoot", _obstacleRoot);
    f("_startOnLoad", _startOnLoad);
    f("_registerDump", _registerDump);
}

void BattleSandbox::Start() {
    // The callback captures this, so the section must be removed before the component goes away;
    // OnDestroy does that with the id kept here.
    if (_registerDump)
        _dumpSection = gameObject()->engine().Module<engine::AutomationDriver>().AddDumpSection(
            "battle", [this] { return DumpJson(); });
    BuildObstacles();
    if (_startOnLoad) StartBattle();
}

void BattleSandbox::OnDestroy() {
    // An id of 0 means no section was registered. The driver is looked up again because it may no
    // longer exist at this point.
    if (_dumpSection != 0) {
        if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
            driver->RemoveDumpSection(_dumpSection);
        _dumpSection = 0;
    }
}

void BattleSandbox::BuildObstacles() {
    if (_obstacles.empty()) return;
    auto* grids = PathFinding::GridManager::DoesInstanceExist();
    if (!grids) {
        engine::Log::Warning("BattleSandbox '{}': no grid service in the scene; {} obstacles are not built",
                             gameObject()->name(), _obstacles.size());
        return;
    }
    const int layer = engine::Layers::NameToLayer("Obstacle");
    engine::Transform* parent = _obstacleRoot.Get();
    int n = 0;
    for (const SandboxObstacle& box : _obstacles) {
        // Written as a negated "greater than" test so that a NaN size is skipped too, not just
        // zero or negative ones.
        if (!(box._size.x > 0 && box._size.y > 0)) {
            engine::Log::Warning("BattleSandbox '{}': obstacle {} has no area ({} x {}) and is skipped",
                                 gameObject()->name(), n, box._size.x, box._size.y);
            // Skipped boxes still use up a number, so names match list positions: if box 1 is
            // skipped, the objects are Obstacle0 and Obstacle2.
            ++n;
            continue;
        }
        engine::GameObject* o =
            gameObject()->engine().CreateGameObject("Obstacle" + std::to_string(n++), parent);
        // A negative index means the project has no such layer; the object then keeps the layer it
        // was created with.
        if (layer >= 0) o->SetLayer(layer);
        o->SetTag("Obstacle");
        o->transform()->SetPosition(box._position);
        // The collider's size is read when the obstacle wakes, so it comes first.
        o->AddComponent<engine::BoxCollider2D>()->SetSize(box._size);
        grids->AddObstacle(o->AddComponent<PathFinding::Blockable>());
        // Rocks, crates and stumps in turn, standing in the box they block.
        static const char* const kPictures[] = {"Obstacle/Rock", "Obstacle/Crate", "Obstacle/Stump"};
        auto* look = o->AddComponent<engine::SpriteRenderer>();
        // n was already advanced when the object was named, hence n - 1: box 0 gets the rock, 1
        // the crate, 2 the stump and 3 the rock again.
        look->SetSprite(kPictures[(n - 1) % 3]);
        // The picture is a square 15% larger than the longer side, so a 2 x 1 box gets a 2.3 x 2.3
        // picture.
        look->SetSize(
            {std::max(box._size.x, box._size.y) * 1.15f, std::max(box._size.x, box._size.y) * 1.15f});
        look->SetDepthByY(true);
        _builtObstacles.emplace_back(o);
    }
    // Called once after the loop, when every usable box has been added to the grid service.
    grids->InitializeObstacles();
}

void BattleSandbox::WarmPools() {
    if (_poolsWarmed) return;
    _poolsWarmed = true;
    // One pool per template, as large as the number of its units, so deaths go back to the pool and
    // the next fight reuses them.
    std::map<engine::GameObject*, int> counts;
    // The map is ordered by pointer, which can differ between runs; this list keeps the order of
    // first appearance instead. Templates A, B, A give the order A, B with counts 2 and 1.
    std::vector<engine::GameObject*> order;
    for (const auto* team : {&_heroes, &_monsters})
        for (const SandboxSpawn& s : *team)
            if (engine::GameObject* t = s._template.Get()) {
                if (counts[t]++ == 0) order.push_back(t);
            }
    for (engine::GameObject* t : order) PoolFactory::WarmPool(t, counts[t]);
}

void BattleSandbox::SpawnTeam(const std::vector<SandboxSpawn>& team, const char* label) {
    int n = 0;
    for (const SandboxSpawn& s : team) {
        engine::GameObject* t = s._template.Get();
        // An empty template reference and a spawn that yields no Actor both end up as null and are
        // skipped with a warning.
        Actor* actor =
            t ? PoolFactory::Spawn<Actor>(t, s._position, engine::Quaternion::Identity()) : nullptr;
        if (!actor) {
            engine::Log::Warning("BattleSandbox '{}': {} {} has no unit template with an actor; skipped",
                                 gameObject()->name(), label, n);
            ++n;
            continue;
        }
        ++n;
        // The index is the list size before the push, so it has no gaps for skipped spawns and
        // runs on across teams: after three heroes the first monster gets 3.
        _units.push_back(Unit{engine::Ref<Actor>(actor), t->name(), static_cast<int>(_units.size())});
    }
}

void BattleSandbox::ReturnUnitsToPool() {
    for (Unit& u : _units) {
        Actor* actor = u.actor.Get();
        // Inactive units are taken to be back in the pool already and must not be despawned a
        // second time.
        if (!actor || !actor->gameObject()->activeSelf()) continue;
        // A survivor would come back from the pool as it left (in its win state): reset it whole first.
        if (auto* pooling = actor->GetComponent<Character::ActorPooling>()) pooling->Reset();
        // The referee set this flag on the survivors; left on, it would follow the actor into its
        // next fight.
        actor->Win = false;
        PoolFactory::Despawn(actor->gameObject());
    }
    _units.clear();
}

void BattleSandbox::StartBattle() {
    WarmPools();
    // The old units go back before the new teams are spawned, so the pools can hand the same
    // objects out again.
    ReturnUnitsToPool();
    _winner = NO_WINNER;
    _elapsed = 0;
    SpawnTeam(_heroes, "hero");
    SpawnTeam(_monsters, "monster");
    _started = true;
}

bool BattleSandbox::IsLive(const Actor* actor) {
    // The null test comes first because callers pass the result of Ref::Get, which is null once
    // the actor is gone.
    return actor && actor->gameObject()->activeInHierarchy() && !actor->Die();
}

int BattleSandbox::LiveUnits(int teamId) const {
    int n = 0;
    for (const Unit& u : _units)
        if (const Actor* a = u.actor.Get(); IsLive(a) && a->TeamId() == teamId) ++n;
    return n;
}

void BattleSandbox::Update() {
    if (!_started || IsOver()) return;
    // The clock advances before the check, so the deciding frame's time is part of the final
    // length.
    _elapsed += engine::Time::deltaTime();
    Referee();
}

void BattleSandbox::Referee() {
    // Without this test two empty teams would count as all heroes fallen and give the monsters the
    // win.
    if (_units.empty()) return;  // nobody came to fight: nobody wins
    // Every hero fallen loses the fight, even when the last monster fell in the same frame.
    if (LiveUnits(HEROES) == 0)
        _winner = MONSTERS;
    else if (LiveUnits(MONSTERS) == 0)
        _winner = HEROES;
    else
        return;
    // _winner holds a team id, so it can be compared with TeamId directly.
    for (const Unit& u : _units)
        if (Actor* a = u.actor.Get(); IsLive(a) && a->TeamId() == _winner) a->Win = true;
    engine::Log::Info("BattleSandbox '{}': {} win after {:.2f} s", gameObject()->name(),
                      _winner == HEROES ? "heroes" : "monsters", _elapsed);
}

std::string BattleSandbox::DumpJson() const {
    using nlohmann::json;
    // Pointers are sorted rather than the units themselves, which leaves _units in spawn order.
    std::vector<const Unit*> sorted;
    for (const Unit& u : _units) sorted.push_back(&u);
    auto team = [](const Unit* u) {
        const Actor* a = u->actor.Get();
        return a ? a->TeamId() : 2;  // a unit whose object is gone sorts last
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Unit* a, const Unit* b) {
        if (team(a) != team(b)) return team(a) < team(b);
        return a->spawnIndex < b->spawnIndex;
    });

    json units = json::array();
    for (const Unit* u : sorted) {
        json entry;
        const Actor* a = u->actor.Get();
        entry["template"] = u->templateName;
        // A unit whose actor is gone still gets an entry, with its template name, a null team and
        // the "gone" mark but no position or health.
        if (!a) {
            entry["team"] = nullptr;
            entry["gone"] = true;
            units.push_back(std::move(entry));
            continue;
        }
        entry["team"] = a->TeamId();
        engine::Vector3 p = a->gameObject()->transform()->position();
        entry["position"] = json::array({Rounded(p.x), Rounded(p.y)});
        auto* state = a->currentState();
        entry["state"] = state ? BrackwynGames::Util::TypeName::Short(typeid(*state)) : std::string();
        const Character::IHealth* health = a->Health();
        entry["health"] = health ? Rounded(health->CurrentHealth()) : 0.0;
        entry["maxHealth"] = health ? Rounded(health->MaxHealth()) : 0.0;
        entry["alive"] = IsLive(a);
        entry["active"] = a->gameObject()->activeInHierarchy();
        units.push_back(std::move(entry));
    }
    json out;
    // Null stands for an undecided fight, so NO_WINNER's -1 never reaches the dump.
    out["winner"] = _winner == NO_WINNER ? json(nullptr) : json(_winner);
    out["elapsed"] = Rounded(_elapsed);
    out["heroesAlive"] = LiveUnits(HEROES);
    out["monstersAlive"] = LiveUnits(MONSTERS);
    out["units"] = std::move(units);
    return out.dump();
}

}  // namespace Framework::Sandbox

ENGINE_COMPONENT(Framework::Sandbox::BattleSandbox);
ENGINE_METHOD(Framework::Sandbox::BattleSandbox, StartBattle);
