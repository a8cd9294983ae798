/*
 * Runs the events hub as a frame: Awake wires the tab and open buttons, PreShow resets to the
 * first tab and sets the red dots, and OpenPanel puts the tapped event's template under the
 * anchor. Panels that implement IEventHubPanel receive the hub and can call GotoMission back on
 * it. The menu link comes from SetMenu; without it the hub still opens and closes, but skips the
 * menu's dot refresh and the move to a mission's place.
 */
#include "meta/events/SystemEventController.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ResourcePath.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventsHubRules.h"
#include "meta/shop/ShopEventController.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"
#include "ui/rewards/DialogInfoMaterial.h"

// pointParent and _main are not among these fields: SetMenu fills them at run time, and Anchor
// covers a pointParent that is not set.
void SystemEventController::Fields(engine::FieldVisitor& f) {
    f("mainDaily", mainDaily);
    f("btnBack", btnBack);
    f("btnShopEvent", btnShopEvent);
    f("btnOff", btnOff);
    f("tabMarks", tabMarks);
    f("systemAll", systemAll);
    f("pointRedWeek", pointRedWeek);
    f("pointRedMonth", pointRedMonth);
    f("openButtons", openButtons);
    f("openTemplates", openTemplates);
}

void SystemEventController::Awake() {
    ravude::ui::OnTap(btnBack, this, &SystemEventController::OnclickClose);
    ravude::ui::OnTap(btnShopEvent, this, &SystemEventController::OnclickShopEvent);
    // Each listener keeps its own copy of i, so tab button i selects panel i. An empty slot is
    // skipped without shifting the later ones.
    for (size_t i = 0; i < btnOff.size(); ++i)
        if (engine::Button* b = btnOff[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickBtnAll(static_cast<int>(i)); });
    // Pairs go by index and stop at the shorter list. The path is read when the button is tapped,
    // not here, so openTemplates must keep its order and length after this.
    for (size_t i = 0; i < openButtons.size() && i < openTemplates.size(); ++i)
        if (engine::Button* b = openButtons[i].Get())
            b->onClick.AddListener(this, [this, i] { OpenPanel(openTemplates[i]); });
}

// Popups and sub-screens all go through this one parent, and fall back to the hub's own object
// when no menu has given a point.
engine::GameObject* SystemEventController::Anchor() const {
    return pointParent ? pointParent.Get() : gameObject();
}

void SystemEventController::PreShow() {
    OnclickBtnAll(0);
    CheckPointRedWeek();
    CheckPointRedMonth();
}

// The callback must run on both paths, as it is what reports the end of the opening. Without a
// board it is called at once; otherwise it goes to the slide from x 2000 to 0.
void SystemEventController::OpenMotion(std::function<void()> shown) {
    engine::RectTransform* rt = mainDaily.Get();
    if (!rt) return shown();
    ravude::ui::SlideBoardX(rt, kSlideFrom, 0, kSlideIn, engine::Ease::OutSine, std::move(shown));
}

void SystemEventController::CloseMotion(std::function<void()> closed) {
    engine::RectTransform* rt = mainDaily.Get();
    if (!rt) return closed();
    // Starts from the board's present x rather than 0, so a close during the opening slide does
    // not make it jump. It leaves towards -2000, the side opposite to the one it came from.
    ravude::ui::SlideBoardX(rt, rt->anchoredPosition().x, -kSlideFrom, kSlideOut, engine::Ease::Linear,
                            std::move(closed));
}

void SystemEventController::PreClose() {
    ravude::ui::PlayEvent("CloseDialog");
    // The menu's events dot is refreshed as the slide-out starts.
    if (_main) _main->RefreshDots();
}

void SystemEventController::OnclickClose() {
    Close();
}

// Panels, marks and buttons share one index, and the loop runs over the panels. The selected tab's
// button is disabled while its panel is shown. An id that matches no panel hides them all and
// leaves their buttons enabled.
void SystemEventController::OnclickBtnAll(int idBtnAll) {
    for (size_t i = 0; i < systemAll.size(); ++i) {
        const bool on = static_cast<int>(i) == idBtnAll;
        ravude::ui::SetActive(systemAll[i].Get(), on);
        ravude::ui::SetActive(ravude::ui::At(tabMarks, i), on);
        if (engine::Button* b = ravude::ui::At(btnOff, i)) b->SetInteractable(!on);
    }
}

void SystemEventController::CheckPointRedWeek() {
    const events_hub::WeeklyDots dots = events_hub::Weekly(GameManager::Get());
    ravude::ui::SetActive(ravude::ui::At(pointRedWeek, 0), dots.milestone);
    // While the gift hero is undecided its dot is not touched and keeps its last state, whereas
    // the milestone dot is set every time.
    if (dots.giftHeroDecided) ravude::ui::SetActive(ravude::ui::At(pointRedWeek, 1), dots.giftHero);
}

void SystemEventController::CheckPointRedMonth() {
    const std::array<bool, 3> dots = events_hub::Monthly(GameManager::Get());
    for (size_t i = 0; i < dots.size(); ++i) ravude::ui::SetActive(ravude::ui::At(pointRedMonth, i), dots[i]);
}

void SystemEventController::ShowNotificeReward(int code, int number) {
    GameManager::Get().GetYourNoReward(code, number, Anchor());
}

void SystemEventController::ShowNotificeRewardMulti(const std::vector<int>& codes,
                                                    const std::vector<int>& numbers) {
    GameManager::Get().GetYourNoReward(codes, numbers, Anchor());
}

void SystemEventController::SetChild(engine::GameObject* child) {
    ravude::ui::PlaceAt(child, Anchor());
}

// Returns the new panel, or null after the notice, so a caller that uses the result must test it.
engine::GameObject* SystemEventController::OpenPanel(const std::string& templatePath) {
    engine::Engine& e = engine::Engine::Current();
    const std::string path = BrackwynGames::Util::ResourcePath::ToContent(templatePath);
    // The existence test needs the ".json" ending while LoadTemplate takes the path without it.
    // Testing first turns a missing template into the notice instead of a load.
    engine::GameObject* original =
        e.resources().Exists(path + ".json") ? e.resources().LoadTemplate(path) : nullptr;
    if (!original) {
        NotificeController::Open(noti_, Anchor(), kComingSoonNotice, NotificeController::Kind::Dialog);
        return nullptr;
    }
    engine::GameObject* panel = e.Instantiate(original);
    SetChild(panel);
    // A panel that leads to where an event mission is played keeps the hub.
    for (IEventHubPanel* part : panel->GetInterfacesInChildren<IEventHubPanel>(true)) part->SetHub(this);
    return panel;
}

void SystemEventController::ShowInfoItem(int id) {
    if (auto* dialog = Screen::OpenOn<DialogInfoMaterial>(gameObject())) dialog->ShowDialog(id, 0, false);
}

void SystemEventController::OnclickShopEvent() {
    if (ShopEventController* shop = Screen::OpenOn<ShopEventController>(Anchor())) {
        // The shop gets the hub's anchor as its own pointParent, so both screens share one parent
        // for what they open.
        shop->pointParent = Anchor();
        SetChild(shop->gameObject());
    }
}

void SystemEventController::GotoMission(int idMission) {
    using events_hub::Goto;
    // Stays empty for Goto::Nowhere, and then the hub just closes. A new Goto value needs its own
    // case here, or it will do the same.
    std::optional<MenuDestination> place;
    switch (events_hub::GotoOf(idMission)) {
        case Goto::Campaign:
            place = MenuDestination::Campaign;
            break;
        case Goto::CraftTab0:
            place = MenuDestination::WorkshopTab0;
            break;
        case Goto::Inventory:
            place = MenuDestination::Inventory;
            break;
        case Goto::Arena:
            place = MenuDestination::Arena;
            break;
        case Goto::DeadCity:
            place = MenuDestination::DeadCity;
            break;
        case Goto::ChaosGate:
            place = MenuDestination::ChaosGate;
            break;
        case Goto::GoldDungeon:
            place = MenuDestination::GoldDungeon;
            break;
        case Goto::Summon:
            place = MenuDestination::Summon;
            break;
        case Goto::CraftTab1:
            place = MenuDestination::WorkshopTab1;
            break;
        case Goto::Nowhere:
            break;
    }
    // The menu is told to go before the hub closes, while _main is still at hand.
    if (place && _main) _main->GoTo(*place);
    CloseAtOnce();
}

ENGINE_COMPONENT(SystemEventController);
ENGINE_METHOD(SystemEventController, ShowInfoItem);
