/*
 * Turns the menu's dot rules into visible or hidden objects. Each setter reads the current profile
 * or mail box, plus the record lists or clock where its rule needs them, and passes the answer to
 * one helper that tolerates missing dots. Only the mission count is kept, so a dot stays as it was
 * until its setter or the full refresh runs again. The setters do not use each other's results, so
 * one can be called alone after a change.
 */
#include "ui/menu/SetPointRedMain.h"

#include "engine/Reflection.h"
#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "services/Platform.h"
#include "ui/menu/MenuDots.h"

namespace {

// An unset reference is skipped, so a layout that lacks one dot does not stop the others from
// updating.
void Show(const engine::Ref<engine::GameObject>& dot, bool shown) {
    if (dot) dot->SetActive(shown);
}

}  // namespace

// Each string is the key the reference is bound under, so renaming one here also means changing
// the data that uses it.
void SetPointRedMain::Fields(engine::FieldVisitor& f) {
    f("pointRed", pointRed);
    f("pointRedTalent", pointRedTalent);
    f("pointRedInven", pointRedInven);
    f("pointRedHero", pointRedHero);
    f("pointRedMail", pointRedMail);
    f("pointRedLucky", pointRedLucky);
    f("pointRedFreeGift", pointRedFreeGift);
    f("pointRedSummon", pointRedSummon);
    f("pointRedShop", pointRedShop);
    f("pointRedArena", pointRedArena);
    f("pointRedChaosGate", pointRedChaosGate);
    f("pointRedDeadCake", pointRedDeadCake);
    f("pointRedMillstoneTrial", pointRedMillstoneTrial);
    f("pointRedEvent", pointRedEvent);
    f("pointRedGoldDungeon", pointRedGoldDungeon);
    f("pointRedDailyReward", pointRedDailyReward);
}

void SetPointRedMain::SetPointRedAll() {
    SetPointRed();
    SetPointRedTalent();
    SetPointRedHero();
    SetPointRedInven();
    SetPointRedGift();
    SetPointRedMailNotification();
    SetPointRedLuckyWheel();
    SetPointRedShop();
    SetPointRedArenaDeadcake();
    SetPointredEvent();
    SetPointRedDailyReward();
}

void SetPointRedMain::SetPointRed() {
    // The count is stored in the public field as well as deciding the dot, so other code can read
    // the number from the last refresh.
    numberpointRed = ravude::ui::CountClaimableMissions(GameManager::Get(), DataController::Get(),
                                                        CSVReader::Rows().dataMission);
    Show(pointRed, numberpointRed > 0);
}

void SetPointRedMain::SetPointRedTalent() {
    Show(pointRedTalent, ravude::ui::TalentDot(GameManager::Get()));
}

void SetPointRedMain::SetPointRedHero() {
    Show(pointRedHero, ravude::ui::HeroDot(GameManager::Get(), DataController::Get()));
}

void SetPointRedMain::SetPointRedInven() {
    Show(pointRedInven, ravude::ui::InventoryDot(GameManager::Get(), DataController::Get()));
}

// This build carries no advertising provider, so the timed collect pays at the tap: an open point is
// enough for the dot.
void SetPointRedMain::SetPointRedGift() {
    Show(pointRedFreeGift, ravude::ui::FreeGiftDot(GameManager::Get(), true));
}

void SetPointRedMain::SetPointRedMailNotification() {
    Show(pointRedMail, ravude::ui::MailDot(MailBox::Get()));
}

void SetPointRedMain::SetPointRedLuckyWheel() {
    Show(pointRedLucky, ravude::ui::LuckyWheelDot(GameManager::Get()));
}

void SetPointRedMain::SetPointRedShop() {
    // The rule also receives the platform clock, so its answer may depend on when this is called.
    Show(pointRedShop, ravude::ui::ShopDot(GameManager::Get(), services::Platform::Get().clock()));
}

void SetPointRedMain::SetPointRedArenaDeadcake() {
    // The rules are evaluated once and the five dots share that result. Two names differ between
    // the sides: deadCity drives pointRedDeadCake, and modesBoard drives pointRedMillstoneTrial.
    const ravude::ui::ModeDots dots = ravude::ui::ModeDotsOf(GameManager::Get());
    Show(pointRedArena, dots.arena);
    Show(pointRedDeadCake, dots.deadCity);
    Show(pointRedChaosGate, dots.chaosGate);
    Show(pointRedGoldDungeon, dots.goldDungeon);
    Show(pointRedMillstoneTrial, dots.modesBoard);
}

void SetPointRedMain::SetPointredEvent() {
    Show(pointRedEvent, ravude::ui::EventDot(GameManager::Get()));
}

void SetPointRedMain::SetPointRedDailyReward() {
    Show(pointRedDailyReward, ravude::ui::DailyRewardDot(GameManager::Get()));
}

ENGINE_COMPONENT(SetPointRedMain);
