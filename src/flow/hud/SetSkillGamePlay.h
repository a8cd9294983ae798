#pragma once
// SetSkillGamePlay: the skill-button panel of a battle HUD. For the hero the player controls it shows
// the three skill icons (grey and disabled while a skill is not learnt), each skill's cooldown overlay
// with the whole seconds left, the dash's cooldown fill and seconds, and the hero's attack-button
// picture. It casts nothing: the controller hands its buttons to the hero's player input.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Framework::Character {
class Actor;
}
namespace Framework::Skills {
class BaseSkill;
}

class SetSkillGamePlay : public engine::Behaviour {
public:
    static constexpr int kSkillButtons = 3;

    // The picture paths of a hero's skill i and attack button.
    static std::string SkillIconPath(int idHero, int i);
    static std::string AttackButtonPath(int idHero);
    // The whole seconds shown for r seconds left (rounded up).
    static const char* SecondsText(float remaining);

    // Dresses the panel for the hero from its record: icons, locks (a skill of level 0 is grey and its
    // button disabled) and the attack picture.
    void SetIconSkill(int idHero);
    // The same with every skill button enabled.
    void ForceSetIconSkill(int idHero);
    void InitPlayerMain(engine::GameObject* playerMain) { _PlayerMain = playerMain; }
    // Ends the cooldown of skill 0 of the team's first actor at once.
    void ResetCoolDown();
    // The per-frame refresh of the overlays from the controlled hero's skills.
    void SetClipSkill();

    engine::Ref<engine::Button> _btnAttack;
    std::vector<engine::Ref<engine::Button>> _allBtnSkill;
    std::vector<engine::Ref<engine::Image>> ImageSkill;
    std::vector<engine::Ref<engine::Image>> clipCoolDown;
    std::vector<engine::Ref<engine::Text>> TextTimeSkill;
    engine::Ref<engine::Image> ClipBlink;
    engine::Ref<engine::Text> TextBlink;
    engine::Color _Gray{0.42f, 0.42f, 0.42f, 1};  // the tint of a skill not learnt
    engine::Ref<engine::GameObject> _PlayerMain;
    std::vector<engine::Ref<Framework::Character::Actor>> _actors;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { SetClipSkill(); }

private:
    void Dress(int idHero, bool fromRecord);
    void OnCastSkill(Framework::Character::Actor* caster, Framework::Skills::BaseSkill* skill);
    void OnInterruptSkill(Framework::Character::Actor* caster, Framework::Skills::BaseSkill* skill);
    bool IsControlledSkill(Framework::Character::Actor* caster, Framework::Skills::BaseSkill* skill) const;
    bool _listening = false;
};
