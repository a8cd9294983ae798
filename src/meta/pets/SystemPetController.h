#pragma once
// SystemPetController: the pet screen (template "SelectMap/systemPet", content ui/pets/SystemPet), opened by
// the main menu's pet button. Nine cells (InfoPerPet), one per pet, each with its name and its buy or equip
// button; the info area shows the tapped pet's skeleton, name, special, description and the equipped mark;
// the buy question confirms pet 1's purchase for 800 gems. The rules are pet_rules'; the screen calls them
// and draws, and every handler repeats the check its button's visibility stood for.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

class SystemPetController;

// One pet's cell: its name, its buy button (pet 1 while not owned) and its equip button.
class InfoPerPet : public engine::Behaviour {
public:
    int typePet = 0;
    engine::Ref<engine::Text> textNamePet, textEquip;
    engine::Ref<engine::Button> btnBuy, btnEquip, btnCell;
    engine::Ref<SystemPetController> _systemPet;

    void SetTextNamePet();
    // The buy and equip buttons from the profile.
    void SetInfoAgain();
    void OnclickMySeft();
    void OnclickBuy();
    void OnclickEquip();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
};

class SystemPetController : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemPet";

    SystemPetController();

    int idPet = 0;      // the pet whose info is shown
    int idPetBuy = -1;  // the pet the open question buys

    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<InfoPerPet>> _infoPerPet;
    engine::Ref<engine::SkeletonGraphic> _skeletonPet;
    engine::Ref<engine::GameObject> Equipped, _questionSure;
    engine::Ref<engine::Text> _textNamePet, _textSpecialPet, _textDesPet, _textPrice;
    engine::Ref<engine::Text> textCoin, textGem, textSoul;
    engine::Ref<engine::Button> btnBack, btnOk, btnNo;

    void showInfoPet(int typePet);
    void CheckPetEquip(int typePet);
    void ShowQuestion(int typePet);
    // The cell of the bought pet shows its equip button; the question hides. The shop calls it too after it
    // granted a pet while this screen is open.
    void AfterBuySuccess();
    void SetTextGemCoinSoul();
    void OnclickOk();
    void OnclickNo();
    void OnclickBack() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return content.Get(); }
    void Awake() override;
    void PreShow() override;
    void Update() override;
    // Escape closes the question first.
    void Back() override;

private:
    void RedrawCells();
};
