#pragma once
// BoxHeroController: the box of one hero in every hero list (the hero screen and the team pickers): the
// hero's picture, name and quality stars, grey while the hero is not owned. Off the hero screen the box
// can be tapped only for an owned hero. Its children: Portrait, Name, Stars/Star1..5, and the marks the
// lists use (RedDot, Picked, Energy, EnergyBar).
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;

}  // namespace engine

class HeroInfo;

class BoxHeroController : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "ui/hero/BoxHero";

    // Makes one box per hero of the stat table under list ("BoxHero<id>"), owned heroes first, then the
    // others, each in id order; an empty list (logged) when the template or the list is missing.
    static std::vector<BoxHeroController*> MakeList(engine::GameObject* list);

    int idHr = 0;
    std::shared_ptr<HeroInfo> heroInfo;
    bool onHeroScreen = false;  // the hero screen's boxes: a hero not owned can be picked to be read
    // Widgets, bound in the template.
    engine::Ref<engine::Image> portrait;
    engine::Ref<engine::Text> textName, textEnergy;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::GameObject> selected, energyBar, redDot, picked;

    engine::Button* BtnClick() const;
    // Fetches the hero's record and redraws stars, picture, name and the clickable state.
    void SetBoxHero();
    // An owned hero's box made not clickable / clickable; unowned boxes are left alone.
    void checkCloseBtn();
    void checkOpenBtn();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override { SetBoxHero(); }

private:
    bool Owned() const;
};
