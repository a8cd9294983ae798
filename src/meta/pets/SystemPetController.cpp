/*
 * Draws the pet screen from the profile and turns taps into calls to pet_rules. Awake gives the
 * cells a reference back to the screen; a cell then reports its taps to the screen, which changes
 * the profile through pet_rules and afterwards has the cells read their buttons from it again. A
 * purchase takes two steps: ShowQuestion remembers the pet in idPetBuy, and OnclickOk pays for it.
 * The screen's idPet is the pet on display and can differ from the profile's idPet, the equipped
 * one.
 */
#include "meta/pets/SystemPetController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/pets/PetRules.h"
#include "meta/ravudeui/HeroFigure.h"
#include "meta/ravudeui/PopMotion.h"
#include "ui/kit/ScreenParts.h"

namespace {
// Builds a text key from field and id: "name" and 3 give "HeroDescription/Pet_name3".
std::string PetKey(const char* field, int id) {
    return std::string("HeroDescription/Pet_") + field + std::to_string(id);
}
}  // namespace

// ---------------------------------------------------------------------------------------- cell

void InfoPerPet::Fields(engine::FieldVisitor& f) {
    // _systemPet is not listed here, because the screen sets it in its own Awake.
    f("typePet", typePet);
    f("textNamePet", textNamePet);
    f("textEquip", textEquip);
    f("btnBuy", btnBuy);
    f("btnEquip", btnEquip);
    f("btnCell", btnCell);
}

void InfoPerPet::Awake() {
    ravude::ui::OnTap(btnCell, this, &InfoPerPet::OnclickMySeft);
    ravude::ui::OnTap(btnBuy, this, &InfoPerPet::OnclickBuy);
    ravude::ui::OnTap(btnEquip, this, &InfoPerPet::OnclickEquip);
}

void InfoPerPet::Start() {
    SetTextNamePet();
    SetInfoAgain();
}

void InfoPerPet::SetTextNamePet() {
    ravude::ui::SetKey(textNamePet.Get(), PetKey("name", typePet));
}

// Reads the profile afresh on each call, so it must run again after anything that changes
// ownership or the equipped pet.
void InfoPerPet::SetInfoAgain() {
    const pet_rules::CellButtons b = pet_rules::Buttons(GameManager::Get(), typePet);
    ravude::ui::SetActive(btnBuy.Get(), b.buy);
    ravude::ui::SetActive(btnEquip.Get(), b.equip);
    if (engine::Button* equip = btnEquip.Get()) equip->SetInteractable(b.equipEnabled);
    // The label matters only while the equip button shows; a pet not owned keeps its old label out
    // of sight.
    if (b.equip)
        ravude::ui::SetKey(textEquip.Get(),
                           b.equipEnabled ? "UIText/txt_Equip" : "UIText/txt_Button_Equiped");
}

// No ownership check: a pet the player lacks can still be looked at.
void InfoPerPet::OnclickMySeft() {
    if (_systemPet) _systemPet->showInfoPet(typePet);
}

// Only opens the question; no gems are spent before OnclickOk.
void InfoPerPet::OnclickBuy() {
    if (_systemPet && pet_rules::Buttons(GameManager::Get(), typePet).buy) _systemPet->ShowQuestion(typePet);
}

void InfoPerPet::OnclickEquip() {
    if (_systemPet && pet_rules::Buttons(GameManager::Get(), typePet).equipEnabled)
        _systemPet->CheckPetEquip(typePet);
}

// ---------------------------------------------------------------------------------------- screen

SystemPetController::SystemPetController() : Screen(ravude::meta::kRiseMotion) {}

void SystemPetController::Fields(engine::FieldVisitor& f) {
    f("content", content);
    f("_infoPerPet", _infoPerPet);
    f("_skeletonPet", _skeletonPet);
    f("Equipped", Equipped);
    f("_questionSure", _questionSure);
    f("_textNamePet", _textNamePet);
    f("_textSpecialPet", _textSpecialPet);
    f("_textDesPet", _textDesPet);
    f("_textPrice", _textPrice);
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("textSoul", textSoul);
    f("btnBack", btnBack);
    f("btnOk", btnOk);
    f("btnNo", btnNo);
}

void SystemPetController::Awake() {
    ravude::ui::OnTap(btnBack, this, &SystemPetController::OnclickBack);
    ravude::ui::OnTap(btnOk, this, &SystemPetController::OnclickOk);
    ravude::ui::OnTap(btnNo, this, &SystemPetController::OnclickNo);
    // Without this link a cell still draws itself, but its three tap handlers do nothing.
    for (auto& cell : _infoPerPet)
        if (cell) cell->_systemPet = this;
}

// Hides a question left open earlier and starts the info area on the equipped pet.
void SystemPetController::PreShow() {
    ravude::ui::SetActive(_questionSure.Get(), false);
    SetTextGemCoinSoul();
    showInfoPet(GameManager::Get().idPet);
}

// Reads the balances every frame, so a change made elsewhere appears without a call to this
// screen.
void SystemPetController::Update() {
    SetTextGemCoinSoul();
}

void SystemPetController::Back() {
    if (engine::GameObject* q = _questionSure.Get(); q && q->activeSelf())
        OnclickNo();
    else
        OnclickBack();
}

void SystemPetController::SetTextGemCoinSoul() {
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textCoin.Get(), ravude::ui::Count(gm.totalCoin));
    ravude::ui::SetText(textGem.Get(), ravude::ui::Count(gm.totalGem));
    ravude::ui::SetText(textSoul.Get(), ravude::ui::Count(gm.totalStone));
}

// An id outside the table, such as -1 or 9, falls back to pet 0, so the skeleton path and text
// keys are built from a valid id.
void SystemPetController::showInfoPet(int typePet) {
    if (!pet_rules::IsPet(typePet)) typePet = 0;
    idPet = typePet;
    ShowFigure(_skeletonPet.Get(), "PetSkeleton/" + std::to_string(typePet), "");
    ravude::ui::SetActive(Equipped.Get(), pet_rules::Equipped(GameManager::Get(), typePet));
    ravude::ui::SetKey(_textNamePet.Get(), PetKey("name", typePet));
    ravude::ui::SetKey(_textSpecialPet.Get(), PetKey("special", typePet));
    ravude::ui::SetKey(_textDesPet.Get(), PetKey("description", typePet));
}

// Redraws all cells, because equipping changes two of them: the old pet's button becomes pressable
// and the new pet's stops being so.
void SystemPetController::RedrawCells() {
    for (auto& cell : _infoPerPet)
        if (cell) cell->SetInfoAgain();
}

// The profile must change first, since the equipped mark and the cells are both drawn from it.
void SystemPetController::CheckPetEquip(int typePet) {
    if (!pet_rules::Equip(GameManager::Get(), typePet)) return;
    showInfoPet(typePet);
    RedrawCells();
}

void SystemPetController::ShowQuestion(int typePet) {
    idPetBuy = typePet;
    ravude::ui::SetText(_textPrice.Get(), ravude::ui::Localized("UIText/txt_AUI_Purchare") + " " +
                                              std::to_string(pet_rules::kPriceGem));
    ravude::ui::SetActive(_questionSure.Get(), true);
}

// Buy checks ownership and gems again at this point, as the profile may have changed while the
// question was open.
void SystemPetController::OnclickOk() {
    // Too few gems: nothing happens and the question stays open.
    if (!pet_rules::Buy(GameManager::Get(), idPetBuy)) return;
    ravude::ui::PlayGroup("UISFX", "enhanceSuccess");
    AfterBuySuccess();
}

// Leaves the info area alone: a bought pet is not equipped, so the equipped mark stays right.
void SystemPetController::AfterBuySuccess() {
    RedrawCells();
    ravude::ui::SetActive(_questionSure.Get(), false);
    SetTextGemCoinSoul();
}

// idPetBuy keeps its value; the next ShowQuestion overwrites it before the question shows again.
void SystemPetController::OnclickNo() {
    ravude::ui::SetActive(_questionSure.Get(), false);
}

ENGINE_COMPONENT(InfoPerPet);
ENGINE_COMPONENT(SystemPetController);
ENGINE_METHOD(InfoPerPet, OnclickMySeft);
ENGINE_METHOD(InfoPerPet, OnclickBuy);
ENGINE_METHOD(InfoPerPet, OnclickEquip);
ENGINE_METHOD(SystemPetController, OnclickOk);
ENGINE_METHOD(SystemPetController, OnclickNo);
ENGINE_METHOD(SystemPetController, OnclickBack);
