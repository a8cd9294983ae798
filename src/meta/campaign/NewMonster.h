#pragma once
// NewMonster: the card that introduces a monster met for the first time in a campaign battle (template
// "UIGP/NewMonster"): its portrait, fighting type, name, description and note. The battle is paused
// while it shows, so the card animates on unscaled time; OK (or Escape) resumes the battle.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/INewMonsterCard.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class NewMonster : public ravude::ui::Screen, public INewMonsterCard {
public:
    static constexpr const char* kTemplate = "UIGP/NewMonster";

    NewMonster()
        : Screen({.openSeconds = 0.5f,
                  .openEase = engine::Ease::OutSine,
                  .closeSeconds = 0.5f,
                  .unscaled = true}) {}

    int idSkeleton = 0;
    engine::Ref<engine::Image> skeletonMonster;
    engine::Ref<engine::GameObject> Board;
    engine::Ref<engine::Text> textTypeMonster, nameMonster, desMonster, noteMonster;

    // The fighting type's text key of a monster id.
    static const char* TypeKey(int idMonster);

    void OnclickOK();
    void SetMonster(int idMonster) override { idSkeleton = idMonster; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }
    void PreShow() override;
    void PreClose() override;
    void OnClosed() override;
};
