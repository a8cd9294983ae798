#pragma once
// NotificeReward: the reward popup "NotificeReward" of the shops, crafting, facilities and the chaos-gate
// rank reward. One panel per reward kind; SetReward only shows what its opener has already credited.
//   kind 0  chaos coins and gems      kind 4  an item (picture, colour's background and frame)
//   kind 1  energy                    kind 5  a facility collected
//   kind 2  a bundle (normal/special) kind 6  a facility bought
//   kind 3  a shop bundle
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/Screen.h"

class NotificeReward : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "NotificeReward";
    static constexpr float kScaleIn = 0.25f;

    NotificeReward() : Screen({.openSeconds = kScaleIn}) {}

    engine::Ref<engine::GameObject> Board;
    std::vector<engine::Ref<engine::GameObject>> AllObject;  // one panel per kind
    engine::Ref<engine::Text> _textCoinChao, _textGem, _textEnergy;
    engine::Ref<engine::GameObject> bundleNormal, bundleSpecial;
    std::vector<engine::Ref<engine::GameObject>> bundleShop;
    std::vector<engine::Ref<engine::GameObject>> receiveFacility, buyFacility;
    engine::Ref<engine::Image> ImageBundle, ImageItem, ImageBg, ImageFrame;
    std::vector<std::string> spriteBundle, spriteFrameItem, spriteBGItem;

    // Creates the popup under parent (nullptr when its template is missing).
    static NotificeReward* Open(engine::GameObject* parent);

    void Fields(engine::FieldVisitor& f) override;

    void SetReward(int typeReward, int idReward, int number1, int number2, const std::string& nameItem);
    void OnclickOk() { Close(); }

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }
};
