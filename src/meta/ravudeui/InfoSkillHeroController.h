#pragma once
// InfoSkillHeroController: the skill info panel of the hero screen: the selected skill's icon, name and
// level, description, the hero level its next level needs, and its per-level values with the current
// level's value picked out.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class HeroInfo;

class InfoSkillHeroController : public engine::Behaviour {
public:
    // Widgets, bound in the template.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName, textDes, textRequired, textValues, textUpgrade;
    engine::Ref<engine::GameObject> btnUpgrade;

    void SetInfoSkill(int idHr, int idSkill, const HeroInfo& _Info);
    void Fields(engine::FieldVisitor& f) override;

    // The values text as the panel shows it: each "label:v1/v2/..." line as the label in upper case,
    // ": " and the values in colour tags, the current level's (skillLevel, 1 to 10) dark, the others dim
    // (a single value is dark once the skill is learnt; all are dim before); each line followed by two
    // line feeds. Lines without a colon are left out.
    static std::string FormatValues(const std::string& text, int skillLevel);
};
