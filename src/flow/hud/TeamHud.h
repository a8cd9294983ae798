#pragma once
// TeamHud: the steps by which a battle controller's HUD shows its placed team, shared by the campaign and
// the side modes: the team's health and status bars and the skill panel's heroes bound by entry, the
// controlled hero's marker, the auto toggles (their pictures and the rule on the controlled hero), and the
// floating numbers and evade words over the units.
#include <span>
#include <string>
#include <vector>

namespace engine {
class Behaviour;
class GameObject;
class Image;
class Joystick;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
}
class BattleTeam;
class PrefabGamePlay;
class SetSkillGamePlay;

namespace TeamHud {

// The HUD's joystick, dash, attack and three skill buttons drive the hero's input.
void BindControls(Framework::Character::Actor* actor, engine::Joystick* joystick, PrefabGamePlay* prefab,
                  SetSkillGamePlay* panel);

// Bar s shows the team's entry placed from team slot s (a bar without a hero is hidden; one already
// bound to its hero keeps what it shows), and the skill panel's hero s is that entry's. slots names the
// team slot of each entry; none: entry k stands for slot k.
void BindTeam(PrefabGamePlay* prefab, SetSkillGamePlay* panel, const BattleTeam& team,
              std::span<const int> slots = {});
// The controlled hero wears the marker status (from source), and no other hero of the team does.
void MarkControlled(PrefabGamePlay* prefab, const BattleTeam& team, Framework::Character::Actor* controlled,
                    engine::Behaviour& source);
// The auto picture: sprite 1 while on, 0 while off.
void ShowAutoPicture(engine::Image* image, const std::vector<std::string>& sprites, bool on);
// Both auto pictures from the profile's flags.
void ShowAutoPictures(PrefabGamePlay* prefab);
// Flips the profile's auto-attack (skill false) or auto-skill flag, refreshes its picture and puts the
// controlled hero under the new rule.
void ToggleAuto(bool skill, PrefabGamePlay* prefab, engine::GameObject* controlled);
// A floating number from the template over the target, showing value rounded up, parented under the HUD's
// text anchor; kept below the HUD's top band.
void Float(PrefabGamePlay* prefab, engine::Transform* target, engine::GameObject* tmpl, float value);
// The number of a hit over its defender: for a hit above 1 on a defender that is not invincible, the crit
// number (which clears crit) or the plain one over an enemy, the player's number over a hero. False when
// the hit shows no number.
bool HitNumber(PrefabGamePlay* prefab, Framework::Character::Actor* defender, float dmg, bool& crit);
// The evade word over the defender and the miss word over the attacker.
void EvadeWords(PrefabGamePlay* prefab, Framework::Character::Actor* attacker,
                Framework::Character::Actor* defender);
// The HUD shows the unit's hit and heal numbers: its own bar's small numbers would repeat them.
void LeaveNumbersToHud(Framework::Character::Actor* actor);

}  // namespace TeamHud
