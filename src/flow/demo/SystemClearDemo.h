#pragma once
// SystemClearDemo: the demo battle's result board. The banner names the outcome (a victory unless the
// template says otherwise) and drops in from above; the score board with its replay and exit buttons
// appears after it: 1 s after a victory, 0.5 s after a defeat, as the banner leaves upwards. A victory
// also sets off ten fireworks at random points, each gone after 5 s. The replay reloads the demo scene
// directly (not through the loading scene); the exit quits the game.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class SystemClearDemo : public engine::Behaviour {
public:
    static constexpr const char* kScene = "scene_demo";
    static constexpr float kBoardAfterVictory = 1, kBoardAfterDefeat = 0.5f;

    void OnclickReplay();
    void OnclickExit();
    bool BoardShown() const { return _boardShown; }

    bool isWin = true;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;

    static constexpr int kFireworks = 10;
    static constexpr float kFireworkLife = 5;

private:
    engine::Routine AfterAnim(float time);
    engine::Routine StartEffectFireWork();

    engine::Ref<engine::GameObject> effects;
    engine::Ref<engine::GameObject> Board;
    engine::Ref<engine::GameObject> skeletonWin;  // the banner
    engine::Ref<engine::Text> bannerText;
    std::string victoryKey = "UIText/txt_victory", defeatKey = "UIText/txt_defeat";
    bool _boardShown = false;
};
