#pragma once
// TeamPickups: what a rune or a fruit picked up on the lane does for the team. A rune with an effect
// shows it on every standing hero and, 1.6 s later, puts its text over the hero and gives it the rune's
// status; the rune goes then. A rune without an effect heals every standing hero by 20 % at once and
// goes. A fruit heals the hero that ate it by 2 %. The controller says how it heals and shows numbers.
#include <functional>

namespace engine {
class Behaviour;
class GameObject;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
}
class BattleTeam;
class RuneController;

namespace TeamPickups {

inline constexpr float kRuneHealPercent = 20, kFruitHealPercent = 2;
// Seconds from a rune's effect appearing on a hero to its status taking hold.
inline constexpr float kRuneEffectDelay = 1.6f;

using HealPercent = std::function<void(Framework::Character::Actor*, float)>;
using ShowText = std::function<void(engine::Transform*, engine::GameObject*, float)>;

// The rune's work on the team; the routines it starts belong to host and stop with it.
void Rune(engine::Behaviour& host, const BattleTeam& team, RuneController& rune, const HealPercent& heal,
          ShowText text);
void Fruit(Framework::Character::Actor& eater, const HealPercent& heal);

}  // namespace TeamPickups
