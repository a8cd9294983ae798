#pragma once
// BattleHudParts: what every battle controller's HUD does the same way with the templates and widgets of
// its PrefabGamePlay: the floating number over a unit, the evade and miss words of a dodged hit, the
// pictures of the two auto toggles and the main-hero marker on the controlled hero.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
}
class BattleTeam;
class PrefabGamePlay;

namespace BattleHudParts {

// A pooled number from the template just above target, showing value rounded up, parented under the
// HUD's number anchor; it starts low enough that its rise ends below the HUD's top band.
void ShowNumber(PrefabGamePlay* prefab, engine::Transform* target, engine::GameObject* tmpl, float value);
// The evade word over the defender and the miss word over the attacker.
void ShowEvade(PrefabGamePlay& prefab, Framework::Character::Actor& attacker,
               Framework::Character::Actor& defender);
// The toggle's picture: sprites[1] when on, sprites[0] when off.
void ShowAutoPicture(engine::Image* image, const std::vector<std::string>& sprites, bool on);
// The main-hero marker (with source as its source) leaves every other hero of the team for main.
void MarkControlled(PrefabGamePlay* prefab, const BattleTeam& team, Framework::Character::Actor* main,
                    engine::GameObject* source);
// The HUD shows the unit's hit and heal numbers: its own bar's small numbers would repeat them.
void LeaveNumbersToHud(Framework::Character::Actor* actor);

}  // namespace BattleHudParts
