#pragma once
// The one way summoning skills and nodes bring a minion entry in: a random spot of a local rectangle
// around a pivot, clamped into the caster's movement bound, an optional effect there, the template from
// the pool; and, for an actor, the master's attributes, team, health-bar sprite and bound, and the link.
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace BrackwynGames::Util {
struct Bound2D;
}
namespace Framework::Character {
class Actor;
}

namespace Framework::Skills {

struct MinionTemplate;

struct MinionSpawning {
    static engine::Vector3 Spot(const BrackwynGames::Util::Bound2D& localBound, engine::Vector3 pivot,
                                Character::Actor* caster);
    // Spawns the entry's template (and the effect) at the spot; none when the template is missing.
    static engine::GameObject* SpawnAt(const MinionTemplate& entry, engine::GameObject* effect,
                                       engine::Vector3 spot);
    // The master's part: attribute setter, team, health-bar sprite, movement bound.
    static void Bind(Character::Actor* minion, const MinionTemplate& entry, Character::Actor* caster);
    // The minion link's master and summoning skill id, when the minion has a link.
    static void Link(Character::Actor* minion, Character::Actor* caster, int skillId);
    // The end of a summoning cast: movement back unless a movement-blocking status holds it, then "idle".
    static void ReleaseCaster(Character::Actor* caster);
    // A team-1 caster finds the battle's enemy list full.
    static bool CapReached(const Character::Actor* caster);
};

}  // namespace Framework::Skills
