#pragma once
// ViewSkinHero: the full preview of a hero's special skin (template "SelectMap/ViewSkin"): the skin's
// name and the hero's skeleton in "set 4", playing "idle", whatever the hero wears or owns.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

class ViewSkinHero : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/ViewSkin";

    int idHr = 0;
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::SkeletonGraphic> skeletonHr;
    engine::Ref<engine::Text> textNameSkin;
    engine::Ref<engine::Button> btnClose;

    void SetTextNameSkin();
    void SetSkeletonHero();
    void OnclickClose();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
};
