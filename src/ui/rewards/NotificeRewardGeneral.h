#pragma once
// NotificeRewardGeneral: the general reward popup "NotificeRewardEvent" of events, daily rewards, the
// material warehouse and gift codes. It shows one reward (an icon with a count, an item picture or the
// fixed Genling picture) or a row of reward icons. Only SetBonusMulti also grants what it shows; every
// other fill only shows what its opener credits itself.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/Screen.h"

class NotificeRewardGeneral : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "NotificeRewardEvent";
    static constexpr float kScaleIn = 0.25f;

    NotificeRewardGeneral() : Screen({.openSeconds = kScaleIn}) {}

    engine::Ref<engine::GameObject> Board, Item, Genling, bgMaterial;
    engine::Ref<engine::Image> ImageBonus, ImageItem, ImageSoul;
    engine::Ref<engine::Text> textBonus;
    std::vector<std::string> spriteBonus;  // reward icons by kind
    engine::Ref<engine::GameObject> _posRewards, _rewardSingle;

    // Creates the popup under parent (nullptr when its template is missing).
    static NotificeRewardGeneral* Open(engine::GameObject* parent);

    void Fields(engine::FieldVisitor& f) override;

    void SetBonus(int type, int number, const std::string& nameItem);
    void SetBonusMulti(const std::vector<int>& id, const std::vector<int>& count);
    void SetMultiBonus(const std::vector<int>& id, const std::vector<int>& number);
    void OnclickOk() { Close(); }

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }

private:
    void ShowIcons(const std::vector<int>& id, const std::vector<int>& count);
};
