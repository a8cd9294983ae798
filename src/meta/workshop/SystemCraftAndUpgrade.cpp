/*
 * Switches between the workshop's tab panels and offers them shared services through the hub
 * interfaces. Awake gives the three panels a handle back to the hub, through which they ask for
 * toasts, material information or the placing of a dialog. The opener's tab waits in type until
 * PreShow applies it, while tab_ records the tab really shown. Toasts, dialogs and stage windows
 * go to whatever Anchor returns, so setting pointParent moves them together.
 */
#include "meta/workshop/SystemCraftAndUpgrade.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/WindowStageController.h"
#include "meta/ravudeui/PopMotion.h"
#include "meta/workshop/EnhanceController.h"
#include "meta/workshop/MaterialSources.h"
#include "meta/workshop/SystemCraftItem.h"
#include "meta/workshop/SystemMaterial.h"
#include "meta/workshop/WayGainPanel.h"
#include "meta/workshop/WorkshopLists.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"
#include "ui/startup/LoadingFlashController.h"

SystemCraftAndUpgrade::SystemCraftAndUpgrade() : Screen(ravude::meta::kRiseMotion) {}

void SystemCraftAndUpgrade::Fields(engine::FieldVisitor& f) {
    f("btnAll", btnAll);
    f("tabMarks", tabMarks);
    f("systemAll", systemAll);
    f("content", content);
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("textSoul", textSoul);
    f("btnBack", btnBack);
    f("Info", Info);
    f("bgWayGain", bgWayGain);
    f("ImageItem", ImageItem);
    f("textName", textName);
    f("textDes", textDes);
    f("textUseTo", textUseTo);
    f("btnDetail", btnDetail);
    f("btnCloseInfo", btnCloseInfo);
    f("wayGain", wayGain);
    f("craftPanel", craftPanel);
    f("enhancePanel", enhancePanel);
    f("materialPanel", materialPanel);
}

void SystemCraftAndUpgrade::Awake() {
    // Each listener captures its index by value, so button i opens panel i; both lists must keep
    // the same order.
    for (size_t i = 0; i < btnAll.size(); ++i)
        if (engine::Button* b = btnAll[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickBtnAll(static_cast<int>(i)); });
    ravude::ui::OnTap(btnBack, this, &SystemCraftAndUpgrade::OnclickBack);
    ravude::ui::OnTap(btnDetail, this, &SystemCraftAndUpgrade::OnclickDetail);
    ravude::ui::OnTap(btnCloseInfo, this, &SystemCraftAndUpgrade::OnclickHideInfo);
    ravude::ui::SetActive(Info, false);
    if (craftPanel) craftPanel->systemCraftAndUpgrade.Set(this);
    if (enhancePanel) enhancePanel->_systemCraftAndUpgrade.Set(this);
    if (materialPanel) materialPanel->_systemCraftAndUpgrade.Set(this);
}

// Applies type, which tab taps do not change, so showing the hub again returns to the opener's tab
// and not to the last one tapped.
void SystemCraftAndUpgrade::PreShow() {
    SetTextGemCoinSoul();
    OnclickBtnAll(type);
}

void SystemCraftAndUpgrade::OpenOnTab(int tab) {
    type = tab;
    // tab_ is -1 until a tab has first been shown. Before that, storing type is enough because
    // PreShow will apply it; afterwards the switch has to be made here.
    if (tab_ >= 0) OnclickBtnAll(tab);
}

void SystemCraftAndUpgrade::Update() {
    // The wallet is read again every frame, so a panel that spends coins or stones need not tell
    // the hub.
    SetTextGemCoinSoul();
}

void SystemCraftAndUpgrade::PreClose() {
    // The toast may have been opened on pointParent, outside the hub, so it is destroyed
    // explicitly.
    if (Noti) engine::Destroy(Noti->gameObject());
    if (IMainMenu* menu = menu_.Get()) {
        menu->RefreshDots();
        menu->OfferLimitedGift();
    }
}

engine::GameObject* SystemCraftAndUpgrade::Anchor() const {
    return pointParent ? pointParent.Get() : gameObject();
}

void SystemCraftAndUpgrade::OnclickBtnAll(int idBtn) {
    // An index without a panel falls back to tab 0: with three panels, both -1 and 3 open the
    // first.
    if (idBtn < 0 || static_cast<size_t>(idBtn) >= systemAll.size()) idBtn = 0;
    tab_ = idBtn;
    for (size_t i = 0; i < btnAll.size(); ++i) {
        const bool picked = static_cast<int>(i) == idBtn;
        if (engine::Button* b = btnAll[i].Get()) {
            // The picked tab's button is disabled, so it cannot be tapped again while its panel is
            // showing.
            b->SetInteractable(!picked);
        }
        ravude::ui::SetActive(ravude::ui::At(tabMarks, i), picked);
    }
    for (size_t i = 0; i < systemAll.size(); ++i)
        ravude::ui::SetActive(systemAll[i], static_cast<int>(i) == idBtn);
}

void SystemCraftAndUpgrade::SetTextGemCoinSoul() {
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textCoin, ravude::ui::Count(gm.totalCoin));
    ravude::ui::SetText(textGem, ravude::ui::Count(gm.totalGem));
    ravude::ui::SetText(textSoul, ravude::ui::Count(gm.totalStone));
}

void SystemCraftAndUpgrade::ShowNotifice(int number) {
    NotificeController::Open(Noti, Anchor(), number, NotificeController::Kind::Banner);
}

void SystemCraftAndUpgrade::ShowInfoMateral(int typeMaterial, int index) {
    ravude::ui::SetActive(Info, true);
    // Puts the panel back to its description side, since OnclickDetail may have left the ways to
    // gain open for an earlier material.
    ravude::ui::SetActive(btnDetail, true);
    ravude::ui::SetActive(bgWayGain, false);
    // The families share one picture folder, told apart by number. Index 2 gives Material102 for
    // an upgrade material, Material1002 for a soul lamp and Material2 for the rest, while the name
    // is filled with the one-based 3.
    const int offset = typeMaterial == material_sources::kUpgradeMaterial ? 100
                       : typeMaterial == material_sources::kSoulLamp      ? 1000
                                                                          : 0;
    SetImageMaterial(index + offset);
    const std::string n = std::to_string(index + 1);
    const std::string family = material_sources::FamilyWord(typeMaterial);
    ravude::ui::SetText(textName,
                        workshop::Fill(ravude::ui::Localized("UIText/txt_AUI_" + family + "Name"), n));
    ravude::ui::SetKey(textDes, "UIText/txt_AUI_" + family + "Des");
    ravude::ui::SetKey(textUseTo, "UIText/txt_AUI_" + family + "Use");
    // The list is filled now, while still hidden, so OnclickDetail only has to reveal it. Passing
    // the hub as owner lets the list call ShowDialogWindowStage and OpenCampaignMap.
    if (wayGain) wayGain->Show(typeMaterial, index, ravude::ui::Owner<IWayGainOwner>(this));
}

void SystemCraftAndUpgrade::OnclickDetail() {
    ravude::ui::SetActive(btnDetail, false);
    ravude::ui::SetActive(bgWayGain, true);
}

void SystemCraftAndUpgrade::OnclickHideInfo() {
    ravude::ui::SetActive(Info, false);
}

void SystemCraftAndUpgrade::SetImageMaterial(int typeMat) {
    if (ImageItem) ImageItem->SetSprite("ImageMaterial/Material" + std::to_string(typeMat));
}

void SystemCraftAndUpgrade::SetChild(engine::GameObject* child) {
    ravude::ui::PlaceAt(child, Anchor());
}

void SystemCraftAndUpgrade::ShowDialogWindowStage(int idMap) {
    if (auto* window = Screen::OpenOn<WindowStageController>(Anchor())) {
        window->idMap = idMap;
        // The window gets the hub's own anchor, so what it opens in turn can go to the same
        // parent.
        window->pointParent = Anchor();
    }
}

void SystemCraftAndUpgrade::OpenCampaignMap() {
    LoadingFlashController::ToSelectMap(Anchor());
}

ENGINE_COMPONENT(SystemCraftAndUpgrade);
