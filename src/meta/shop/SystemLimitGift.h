#pragma once
// SystemLimitGift: the limited gift offer (templates "SelectMap/SystemLimitGift" for the first offer and
// "SelectMap/SystemLimitGift2" for the others), opened by the main menu by itself once an offer is armed
// and from its offer button. It shows the seven pieces of the running offer, its coins and gems, its price
// beside five times that price, and the time left, counted down once a second; a piece tapped opens its
// preview (picture, name, required level, main stats and the sub stats it may roll). Buying goes through
// the store (StoreSale): the grant puts the seven pieces into the bag (it needs 7 free slots) with the
// coins and gems; an offer that ran out is refused. Closing hands back to the menu, which shows its button.
#include <vector>

#include "engine/Ref.h"
#include "game/items/SetDataItemsInGame.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class SystemLimitGift : public ravude::ui::Screen, public IMenuScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/SystemLimitGift";
    static constexpr const char* kTemplateLater = "SelectMap/SystemLimitGift2";
    // How many times the price the comparison price beside it is.
    static constexpr int kSaleTimes = 5;

    SystemLimitGift();

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnBuy, btnClose;
    engine::Ref<engine::Text> textTime, textPriceBuy, textPriceSale, textCoin, textGem;
    engine::Ref<engine::GameObject> currencies;  // the coins and gems on top, hidden for the first offer
    std::vector<engine::Ref<engine::Image>> ImageItemSell;  // the seven pieces
    std::vector<engine::Ref<engine::Button>> pieceButtons;  // tapping one opens its preview
    // The preview.
    engine::Ref<engine::GameObject> Info;
    engine::Ref<engine::Image> ImageItem, CS1, CS2;
    engine::Ref<engine::Text> nameItem, textLevelRequiedInfo, textCs1, textCs2;
    std::vector<engine::Ref<engine::Image>> CSSub;
    std::vector<engine::Ref<engine::Text>> textSubStat;
    engine::Ref<engine::Button> btnCloseInfo;

    ravude::ui::Owner<IMainMenu> _main;
    engine::Ref<engine::GameObject> pointParent;

    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* parent) override {
        _main = menu;
        pointParent = parent;
    }

    // The offer the screen shows (the running one as it opened), -1 for none.
    int offer() const { return offer_; }
    // Shows the preview of piece `piece` (0 the weapon, 1 to 6 the armour); a piece the catalogue lacks
    // shows none.
    void OnclickItem(int id);
    void OnclickCloseInfo();
    void OnclickBuy();
    void OnclickBack() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void Awake() override;
    void PreShow() override;
    // Escape and back close an open preview first.
    void Back() override;
    void PreClose() override;
    void Update() override;

private:
    void SetTimeLimitGift();
    engine::GameObject* ToastParent() const { return pointParent ? pointParent.Get() : gameObject(); }

    int offer_ = -1;
    float untilTick_ = 0;
    SetDataItemsInGame roller_;
    engine::Ref<NotificeController> toast_;
};
