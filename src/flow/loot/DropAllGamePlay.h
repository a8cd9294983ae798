#pragma once
// DropAllGamePlay: the campaign scene's loot roller. It hears every kill on the battle bus, raises the
// kill reports the stage challenges and the mission manager count, rolls the dead enemy's loot with
// LootRoller (at the difficulty of the battle's request, BattleRequest::Current) and lays the drops on the
// current wave's stretch of the lane, where the heroes' collectors pick them up. The white ghost's end and
// the black ghost's rune come through here too.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "flow/loot/LootRoller.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
}
class SpawnEnemiesTest;

class DropAllGamePlay : public engine::Behaviour {
public:
    // The drop template of a pick-up tag, under "UIGP/".
    static std::string TemplatePath(const std::string& tag);

    void OnDeathBy(Framework::Character::Actor* def, Framework::Character::Actor* attacker, int idSkill);
    void OnGhostDeathHappy(int id, engine::Transform* position);
    // Lays one drop at the source position and throws it onto the current wave's stretch.
    engine::GameObject* Place(const LootDrop& drop, engine::Vector3 source);
    void DropRune(engine::Vector3 position);

    // Drops placed in this battle, by pick-up tag (the campaign dump shows them).
    const std::map<std::string, int>& Placed() const { return _placed; }
    int countDropEvent() const { return _roller ? _roller->countDropEvent : 0; }

    engine::Ref<SpawnEnemiesTest> _spawner;
    bool isNotGhost = false;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LootRoller& Roller();
    void RaiseKillReports(Framework::Character::Actor* def, Framework::Character::Actor* attacker,
                          int idSkill);

    std::unique_ptr<LootRoller> _roller;
    Framework::Character::Actor* _actorTam = nullptr;
    std::map<std::string, int> _placed;
};
