#pragma once
// OpenChest: the chest opening scene (template "SelectMap/OpenChest"). The purchase has already put its
// items in the bag (ChestRules); the scene only shows them: the closed chest rests a second, shakes and
// opens, then each card flies out in turn with its item's picture on the colour's background, and OK
// closes the scene. The artifact chest opens with fireworks.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ItemController;

// One card of the scene (template "ui/shop/ChestCard").
class ChestCard : public engine::Behaviour {
public:
    engine::Ref<engine::Image> background, frame, picture;
    engine::Ref<engine::Text> level;

    // Shows an item: its picture on the background and frame of its colour; an artifact's level.
    void Show(const ItemController& item);
    void Fields(engine::FieldVisitor& f) override;
};

class OpenChest : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/OpenChest";
    static constexpr int kCards = 10;
    static constexpr float kRest = 1.0f;   // the closed chest before it shakes
    static constexpr float kShake = 0.6f;  // the shake until it opens
    static constexpr float kCardGrow = 1.0f;
    static constexpr float kCardGap = 0.1f;  // between two cards
    static constexpr float kOkAfter = 0.5f;  // after the last card's gap

    int idChest = 0;
    std::vector<std::shared_ptr<ItemController>> items;  // what the purchase put in the bag, one a card

    engine::Ref<engine::Image> chest;
    engine::Ref<engine::Text> chestName;
    engine::Ref<engine::GameObject> cardRow, fireworks;
    std::vector<engine::Ref<ChestCard>> cards;
    engine::Ref<engine::Button> btnOk;

    void OnclickOk() { Close(); }
    bool Shown() const { return shown_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void PreShow() override;
    // Escape waits for the cards; then it does what OK does.
    bool CanBack() const override { return shown_; }

private:
    engine::Routine Run();
    bool shown_ = false;
};
