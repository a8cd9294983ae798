#pragma once
// SystemAwakenSkill: skill awakening (template "SelectMap/AwakenSkill", content ui/awaken/AwakenSkill):
// the hero's first three skills with their star locks and awakened frames, the selected skill's awakened
// form and price, and the awaken button. The hero screen opens it for an owned hero and is told after an
// awakening, so it redraws its own skill frames. The rules are skill_awaken's; refusals are toasts.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/awaken/IAwakenOwner.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Panel;
class Text;
}  // namespace engine

class NotificeController;

class SystemAwakenSkill : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/AwakenSkill";

    int idHr = 0;
    int idSkill = 0;
    ravude::ui::Owner<IAwakenOwner> _systemHero;

    // Widgets, bound in the template.
    engine::Ref<engine::GameObject> board, selected, priceSkill;
    engine::Ref<engine::Text> textCoin, textBlackPearl, textDesEffect, textPriceStone, textPriceCoin;
    std::vector<engine::Ref<engine::Text>> nameSkill;
    std::vector<engine::Ref<engine::Image>> ImageSkill;
    std::vector<engine::Ref<engine::Panel>> FrameSkill;
    std::vector<engine::Ref<engine::GameObject>> LockAwaken, posSkill;
    std::vector<engine::Ref<engine::Button>> btnSkill;
    engine::Ref<engine::Button> btnAwaken, btnBack;

    void OnclickSkill(int id);
    void OnclickAwaken();
    void OnclickBack();
    void Settext();
    void SetFrameSkillAwaken();
    void SetImageSkill();
    void SetHeSkill();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    void Update() override;

private:
    engine::Ref<NotificeController> noti_;
};
