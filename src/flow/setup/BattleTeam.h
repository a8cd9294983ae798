#pragma once
// BattleTeam: the hero team a battle controller has placed, and the steps every mode takes with it.
// Entries are packed in placement order (an empty team slot takes no entry); entry k holds the hero's
// object and its hero id, and a fallen hero keeps its entry. The companion takes the next free entry.
//
// The steps: Spawn a hero from its template, Enlist it in the battle (the shared hero list, vulnerable,
// held inside its area), HoldForWalk and WalkTo for the walk-in and the walk to the next station, and
// Release the team when the walk is over (the controlled hero takes the auto rule, every standing hero
// its input back).
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/util/Bound2D.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace Framework::Character {
class Actor;
class IPlayerInput;
}  // namespace Framework::Character

class BattleTeam {
public:
    using Actor = Framework::Character::Actor;
    using Bound2D = BrackwynGames::Util::Bound2D;

    static constexpr int kSize = 3;
    static constexpr float kArrived = 0.0001f;   // squared distance at which a walking hero has arrived
    static constexpr float kWalkTimeout = 8.0f;  // a hero held up longer than this is put on its mark
    static constexpr float kWalkSpeedUp = 1.2f;  // heroes walk between stations faster than they fight

    BattleTeam() { Clear(); }
    // Three empty entries.
    void Clear();
    // Heroes placed so far, which is also the index of the next free entry.
    int Count() const { return count_; }
    bool Full() const { return count_ >= kSize; }
    // Puts the hero in the next free entry: its index, or -1 (nothing changed) when the team is full.
    int Add(engine::GameObject* hero, int heroId);

    engine::GameObject* Object(int k) const;
    Actor* ActorAt(int k) const;
    int HeroIdAt(int k) const;
    // No actor in the entry, or its hero is dead or no longer in the scene.
    bool Fallen(int k) const;
    // The entry below Count() holding the object, or -1.
    int IndexOf(const engine::GameObject* object) const;
    // The first standing entry after entry k, wrapping round to the first entry and never k itself; -1
    // when no other hero stands. Control passes this way when the controlled hero falls.
    int NextStanding(int k) const;
    // Control passes from entry controlled to the next standing hero: the old hero's input goes off, the
    // new one takes the auto rule, and controlled and main name it. False (nothing changed) when no other
    // hero stands.
    bool PassControl(int& controlled, engine::Ref<engine::GameObject>& main, bool isAuto,
                     bool isAutoSkill) const;
    // Every entry, empty ones included (the team talents take the whole list).
    const std::vector<engine::Ref<engine::GameObject>>& Objects() const { return heroes_; }

    // A hero made from its template at a position: taken from the object pool (warmed by one, so a fallen
    // hero stays the pool's) or made outside it. None when nothing with an actor was made.
    static engine::GameObject* Spawn(engine::Engine& engine, engine::GameObject* prefab, engine::Vector3 at,
                                     bool pooled);
    // The hero joins the battle: listed among the heroes of the profile's battle state, vulnerable, and
    // held inside bound by every movement engine it has.
    static void Enlist(engine::GameObject* hero, Actor& actor, const Bound2D& bound);
    static void SetBounds(Actor& actor, const Bound2D& bound);
    // Gets a hero ready to walk: (interrupt: its state emptied and every skill stopped), its state
    // transitions and input locked, its input off, its movement free, (bound: its new area), running.
    static void HoldForWalk(Actor& actor, bool interrupt, const Bound2D* bound);
    // The hero runs to target at kWalkSpeedUp times its speed; once there (or put there after
    // kWalkTimeout) it stops, its transitions unlock and it idles, facing right when faceRight. arrived()
    // runs then, and also when the hero is gone on the way.
    static engine::Routine WalkTo(engine::Ref<Actor> actor, engine::Vector3 target, bool faceRight,
                                  std::function<void()> arrived);
    // The walk is over: the controlled hero's input takes the auto rule and every standing hero's input
    // is unlocked.
    void Release(const engine::GameObject* controlled, bool isAuto, bool isAutoSkill) const;
    // The auto rule: auto skills let the brain fight and cast; auto attack steers semi-automatically;
    // neither leaves the hero to the player.
    static void ApplyAuto(Framework::Character::IPlayerInput* input, bool isAuto, bool isAutoSkill);

    // Heals a hero by hp, up to its maximum health; false when it has no health.
    static bool Heal(Actor* actor, float hp);
    // percent of the hero's maximum health, cut to a whole number (0 without health).
    static float PercentOfMax(const Actor* actor, float percent);
    // Every standing hero loses percent of its maximum health, cut, but never its last point.
    void Drain(float percent) const;

private:
    std::vector<engine::Ref<engine::GameObject>> heroes_;
    std::vector<int> heroIds_;
    int count_ = 0;
};
