#pragma once
// SideModeSpawn: the steps the side modes' spawners share (the chaos gate, the dead city, the gold
// dungeon and the world boss): the start panel's fade, the set-up of a placed enemy (its side, its
// movement, its attributes from its stat row at the mode's levels) and the sweep of the enemy list.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/util/Bound2D.h"

namespace engine {
class Engine;
class GameObject;
class Image;
}  // namespace engine
class SetDataEnemiesGamePlay;

namespace SideModeSpawn {

using Bound2D = BrackwynGames::Util::Bound2D;

// The hurt chance of every side-mode monster.
inline constexpr float kHurtChance = 0.15f;

struct Levels {
    int attack = 0, hp = 0, armor = 0;
    bool operator==(const Levels&) const = default;
};

// A whole number from a to b, both ends included.
int RangeInclusive(int a, int b);
// A template by its resource path; none (logged) when it does not load.
engine::GameObject* LoadTemplate(engine::Engine& engine, const std::string& path);
// Warms the pool of every template that is there with n instances.
void Warm(const std::vector<engine::Ref<engine::GameObject>>& templates, int n);

// An instance of prefab from the object pool, moved to at; none when there is no template.
engine::GameObject* Take(engine::GameObject* prefab, engine::Vector3 at);
// The enemy just placed joins the battle: team 1 when joinTeam (else it keeps its template's side),
// obstacle detection and the stuck check off, held inside bound, the attributes of stat row statRow at
// the levels with the row's moving chance and the side modes' hurt chance, and listed among the battle's
// enemies. False, with the instance given back to the pool, when it has no actor or the row is missing.
bool Enlist(engine::GameObject* made, SetDataEnemiesGamePlay* calc, int statRow, Levels levels,
            const Bound2D& bound, bool joinTeam);
// Drops every entry of the enemy list that is gone, inactive or fallen; true when none is left.
bool SweepEnemies();

}  // namespace SideModeSpawn
