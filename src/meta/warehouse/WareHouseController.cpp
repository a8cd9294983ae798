/*
 * Shows what the player holds as tabs of cells and runs the two confirmations that chest and
 * energy cells lead to. Choosing a tab empties the content, asks warehouse::List for the entries
 * and builds a cell for each, linked back to the screen. A cell's open or use button calls the
 * screen, which raises a confirmation; the confirmation's own button then does the work. The
 * screen remembers the chest cell that asked, so opening a chest lowers that cell's count without
 * rebuilding the tab.
 */
#include "meta/warehouse/WareHouseController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ExtensionTransform.h"
#include "framework/util/ResourceTemplate.h"
#include "game/data/DataController.h"
#include "game/items/RollSource.h"
#include "game/profile/GameManager.h"
#include "meta/ravudeui/CellList.h"
#include "meta/ravudeui/PopMotion.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/DialogInfoMaterial.h"
#include "ui/rewards/NotificeRewardGeneral.h"

namespace {
constexpr int kCoinReward = 0;

// A missing image is skipped. The sprite goes in first because the native size is taken from it.
void ShowPicture(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}
}  // namespace

// ---------------------------------------------------------------------------------------- cell

void MaterialWareHouse::Fields(engine::FieldVisitor& f) {
    // _wareHouse is not visited: the screen sets it on each cell it makes.
    f("_idMaterial", _idMaterial);
    f("code", code);
    f("numberTrust", numberTrust);
    f("ImageMaterial", ImageMaterial);
    f("ImageSoulRavude", ImageSoulRavude);
    f("_textNumber", _textNumber);
    f("btnInfo", btnInfo);
    f("btnOpen", btnOpen);
    f("btnUseEnergy", btnUseEnergy);
}

void MaterialWareHouse::Awake() {
    ravude::ui::OnTap(btnInfo, this, &MaterialWareHouse::OnclickShowInfo);
    ravude::ui::OnTap(btnOpen, this, &MaterialWareHouse::OnclickOpenInven);
    ravude::ui::OnTap(btnUseEnergy, this, &MaterialWareHouse::OnclickShowUseEnergy);
}

// Fills the cell from a list code. Code 305 gives reward id 305, the shared picture Material300
// and the soul picture ImageSoulRavude/5; code 1003 gives reward id 6, picture Material1003 and no
// soul picture.
void MaterialWareHouse::SetImageMaterial(int c, int count) {
    code = c;
    numberTrust = count;
    _idMaterial = warehouse::RewardId(c);
    ShowPicture(ImageMaterial.Get(), warehouse::Picture(c));
    const std::string soul = warehouse::SoulPicture(c);
    // Switched both ways, so a cell without a soul picture hides the overlay whatever state its
    // template left it in.
    ravude::ui::SetActive(ImageSoulRavude.Get(), !soul.empty());
    if (!soul.empty()) ShowPicture(ImageSoulRavude.Get(), soul);
    ravude::ui::SetText(_textNumber.Get(), std::to_string(count));
}

// Lowers only the number shown; OpenChest has already taken the chest from the profile. A count of
// 2 becomes 1 and is redrawn, while 1 becomes 0 and the cell is destroyed.
void MaterialWareHouse::Settext() {
    numberTrust -= 1;
    if (numberTrust <= 0) {
        engine::Destroy(gameObject());
        return;
    }
    ravude::ui::SetText(_textNumber.Get(), std::to_string(numberTrust));
}

// The dialog takes the reward id, not the list code, which differs for enemy materials, lamps,
// ancient tokens and black pearls.
void MaterialWareHouse::OnclickShowInfo() {
    if (DialogInfoMaterial* dialog = DialogInfoMaterial::Open(gameObject(), -1))
        dialog->ShowDialog(_idMaterial, 0, false);
}

// Passes itself along so the screen knows which cell to count down later. Without a linked screen
// the tap does nothing.
void MaterialWareHouse::OnclickOpenInven() {
    if (_wareHouse) _wareHouse->ShowOpenInven(*this);
}

void MaterialWareHouse::OnclickShowUseEnergy() {
    if (_wareHouse) _wareHouse->ShowUseEnergy();
}

// ---------------------------------------------------------------------------------------- screen

WareHouseController::WareHouseController() : Screen(ravude::meta::kRiseMotion) {}

// tab_ and chestCell_ are left out, being run-time state that choosing a tab sets again.
void WareHouseController::Fields(engine::FieldVisitor& f) {
    f("middle", middle);
    f("content", content);
    f("notiOpenInven", notiOpenInven);
    f("notiOpenEnergy", notiOpenEnergy);
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("textSoul", textSoul);
    f("btnAll", btnAll);
    f("tabMarks", tabMarks);
    f("btnBack", btnBack);
    f("btnOpen", btnOpen);
    f("btnUseEnergy", btnUseEnergy);
    f("btnCloseNoti", btnCloseNoti);
    f("_materalWare", _materalWare);
    f("_materialShowEnergy", _materialShowEnergy);
    f("_materialOpenInven", _materialOpenInven);
    f("pointParent", pointParent);
}

void WareHouseController::Awake() {
    // The index is captured by value, so each button keeps its own tab number. An empty slot is
    // skipped without shifting the numbers after it, which List relies on.
    for (size_t i = 0; i < btnAll.size(); ++i)
        if (engine::Button* b = btnAll[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickBtnAll(static_cast<int>(i)); });
    ravude::ui::OnTap(btnBack, this, &WareHouseController::OnclickBack);
    ravude::ui::OnTap(btnOpen, this, &WareHouseController::OnclickOpen);
    ravude::ui::OnTap(btnUseEnergy, this, &WareHouseController::OnclickUseEnergy);
    for (const auto& close : btnCloseNoti) ravude::ui::OnTap(close, this, &WareHouseController::OnclickClose);
}

// Only the popup point is kept; the menu itself is not.
void WareHouseController::SetMenu(const ravude::ui::Owner<IMainMenu>&, engine::GameObject* popupPoint) {
    pointParent = popupPoint;
}

// Closes any confirmation left open, then rereads the purse and rebuilds tab 0, so each showing
// starts from the profile's present counts.
void WareHouseController::PreShow() {
    OnclickClose();
    SetTextGemCoinSoul();
    OnclickBtnAll(0);
}

void WareHouseController::Back() {
    // A confirmation that is not assigned counts as closed.
    const bool confirming =
        (notiOpenInven && notiOpenInven->activeSelf()) || (notiOpenEnergy && notiOpenEnergy->activeSelf());
    if (confirming)
        OnclickClose();
    else
        OnclickBack();
}

// Falls back to the screen's own object while no popup point is set.
engine::GameObject* WareHouseController::Anchor() const {
    return pointParent ? pointParent.Get() : gameObject();
}

// These are copies of the profile's totals, so they must be set again after a change, as
// OnclickOpen does. textSoul shows totalStone, not the hero souls listed in tab 1.
void WareHouseController::SetTextGemCoinSoul() {
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textCoin.Get(), ravude::ui::Count(gm.totalCoin));
    ravude::ui::SetText(textGem.Get(), ravude::ui::Count(gm.totalGem));
    ravude::ui::SetText(textSoul.Get(), ravude::ui::Count(gm.totalStone));
}

// Rebuilds the list from the profile on each call. An id outside the tabs gives an empty list.
void WareHouseController::OnclickBtnAll(int id) {
    if (engine::GameObject* list = content.Get()) ExtensionTransform::DestroyChildren(list->transform());
    // The remembered cell was among the children just cleared, so the reference must go with them.
    chestCell_ = nullptr;
    tab_ = id;
    for (size_t i = 0; i < btnAll.size(); ++i) {
        const bool picked = static_cast<int>(i) == id;
        // The current tab's button is disabled, so tapping it again does not rebuild the same
        // list.
        if (engine::Button* b = btnAll[i].Get()) b->SetInteractable(!picked);
        ravude::ui::SetActive(ravude::ui::At(tabMarks, i), picked);
    }
    for (const warehouse::Entry& entry : warehouse::List(id, GameManager::Get(), DataController::Get()))
        Instance(entry);
}

void WareHouseController::Instance(const warehouse::Entry& entry) {
    // The kind, not the code, picks the template. All three choices are members of one type, so
    // the reference binds to the member itself.
    const engine::Ref<MaterialWareHouse>& templ =
        entry.kind == warehouse::CellKind::Energy  ? _materialShowEnergy
        : entry.kind == warehouse::CellKind::Chest ? _materialOpenInven
                                                   : _materalWare;
    MaterialWareHouse* cell = ravude::meta::MakeCell(templ, content.Get());
    if (!cell) return;
    // The cell's open and use buttons reach the screen through this link.
    cell->_wareHouse = this;
    cell->SetImageMaterial(entry.code, entry.count);
}

// The cell is only remembered here; no chest is opened until OnclickOpen.
void WareHouseController::ShowOpenInven(MaterialWareHouse& cell) {
    chestCell_ = &cell;
    ravude::ui::SetActive(notiOpenInven.Get(), true);
}

void WareHouseController::ShowUseEnergy() {
    ravude::ui::SetActive(notiOpenEnergy.Get(), true);
}

// Hides both confirmations, since the close buttons and Back do not say which one is open.
void WareHouseController::OnclickClose() {
    ravude::ui::SetActive(notiOpenInven.Get(), false);
    ravude::ui::SetActive(notiOpenEnergy.Get(), false);
}

void WareHouseController::OnclickOpen() {
    ravude::ui::SetActive(notiOpenInven.Get(), false);
    EngineRollSource roll;
    const int coins = warehouse::OpenChest(GameManager::Get(), roll);
    // 0 means there was no chest and the profile is unchanged, so neither the cell nor the purse
    // needs an update.
    if (coins <= 0) return;
    // Empty when no cell of the present list has asked for a chest.
    if (MaterialWareHouse* cell = chestCell_.Get()) cell->Settext();
    if (NotificeRewardGeneral* popup = NotificeRewardGeneral::Open(Anchor()))
        popup->SetBonus(kCoinReward, coins, "");
    // Runs even if the popup could not be opened, because the coins are already credited.
    SetTextGemCoinSoul();
}

void WareHouseController::OnclickUseEnergy() {
    // Read once, so the panel's parent and the object it is placed against are the same.
    engine::GameObject* anchor = Anchor();
    if (engine::GameObject* made = BrackwynGames::Util::InstantiateTemplate(kEatEnergyTemplate, anchor))
        ravude::ui::PlaceAt(made, anchor);
    CloseAtOnce();
}

ENGINE_COMPONENT(MaterialWareHouse);
ENGINE_COMPONENT(WareHouseController);
// The methods named here take no arguments; OnclickBtnAll needs a tab number and is wired in
// Awake.
ENGINE_METHOD(MaterialWareHouse, OnclickShowInfo);
ENGINE_METHOD(MaterialWareHouse, OnclickOpenInven);
ENGINE_METHOD(MaterialWareHouse, OnclickShowUseEnergy);
ENGINE_METHOD(WareHouseController, OnclickOpen);
ENGINE_METHOD(WareHouseController, OnclickUseEnergy);
ENGINE_METHOD(WareHouseController, OnclickClose);
ENGINE_METHOD(WareHouseController, OnclickBack);
