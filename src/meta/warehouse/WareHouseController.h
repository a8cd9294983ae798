#pragma once
// WareHouseController: the material warehouse (template "SelectMap/WareHouse", content
// ui/warehouse/WareHouse), the main menu's overview of every stackable thing the player holds apart from
// items, in three tabs of cells (MaterialWareHouse). Any cell opens the reward information dialog; the energy
// cell's button leads to the energy feeding panel (which takes the warehouse's place) and the event-chest
// cell's button opens one chest for coins. The lists and the chest are warehouse's rules; the screen draws
// them.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/warehouse/WarehouseRules.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class WareHouseController;

// One cell: a list code's picture and count; its buttons are the information (every cell), the chest's
// open and the energy's use.
class MaterialWareHouse : public engine::Behaviour {
public:
    int _idMaterial = 0;  // the reward id of the information dialog
    int code = 0;
    int numberTrust = 0;  // the count shown
    engine::Ref<engine::Image> ImageMaterial, ImageSoulRavude;
    engine::Ref<engine::Text> _textNumber;
    engine::Ref<engine::Button> btnInfo, btnOpen, btnUseEnergy;
    engine::Ref<WareHouseController> _wareHouse;

    void SetImageMaterial(int code, int count);
    // One chest fewer: the cell goes with its last one.
    void Settext();
    void OnclickShowInfo();
    void OnclickOpenInven();
    void OnclickShowUseEnergy();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
};

class WareHouseController : public ravude::ui::Screen, public IMenuScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/WareHouse";
    static constexpr const char* kEatEnergyTemplate = "SelectMap/EatEnergy";

    WareHouseController();

    engine::Ref<engine::GameObject> middle, content, notiOpenInven, notiOpenEnergy;
    engine::Ref<engine::Text> textCoin, textGem, textSoul;
    std::vector<engine::Ref<engine::Button>> btnAll;
    std::vector<engine::Ref<engine::GameObject>> tabMarks;
    engine::Ref<engine::Button> btnBack, btnOpen, btnUseEnergy;
    std::vector<engine::Ref<engine::Button>> btnCloseNoti;
    // The three cell templates.
    engine::Ref<MaterialWareHouse> _materalWare, _materialShowEnergy, _materialOpenInven;
    engine::Ref<engine::GameObject> pointParent;  // the reward popup and the energy panel; the menu's anchor

    int tab() const { return tab_; }
    void OnclickBtnAll(int id);
    void SetTextGemCoinSoul();
    void ShowOpenInven(MaterialWareHouse& cell);
    void ShowUseEnergy();
    void OnclickOpen();
    void OnclickUseEnergy();
    void OnclickClose();
    void OnclickBack() { Close(); }

    // IMenuScreen: the menu's anchor for the popups.
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) override;

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return middle.Get(); }
    void Awake() override;
    void PreShow() override;
    // Escape closes an open confirmation first.
    void Back() override;

private:
    void Instance(const warehouse::Entry& entry);
    engine::GameObject* Anchor() const;
    int tab_ = -1;
    engine::Ref<MaterialWareHouse> chestCell_;
};
