#pragma once
// The sandbox's result on screen: once the fight is decided it shows its panel with a title naming the
// winner and the fight's length; its button ("Fight again") hides the panel and starts a new fight.
//
// Template fields: "_sandbox" (the BattleSandbox refereeing), "_panel" (the object shown), "_title"
// (the Text that names the winner). The button's onClick calls OnClickFightAgain.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Framework::Sandbox {

class BattleSandbox;

class ResultBanner : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;
    void OnClickFightAgain();
    // "Heroes win!" or "Monsters win!" with the time, empty while the fight goes on.
    static std::string Title(int winner, float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<BattleSandbox> _sandbox;
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Text> _title;
};

}  // namespace Framework::Sandbox
