#include "meta/missions/SystemMissionController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/missions/MissionDaily.h"
#include "meta/missions/MissionRules.h"
#include "meta/missions/MissionSystem.h"
#include "ui/kit/ScreenParts.h"
#include "ui/menu/MainController.h"
#include "ui/notices/NotificeController.h"

namespace {
constexpr int kNextVersionNotice = 2;
}

void SystemMissionController::Fields(engine::FieldVisitor& f) {
    f("btnAll", btnAll);
    f("systemAll", systemAll);
    f("tabOn", tabOn);
    f("pointRedQuestSystem", pointRedQuestSystem);
    f("pointRedQuestDaily", pointRedQuestDaily);
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("textSoulStone", textSoulStone);
    f("btnBack", btnBack);
    f("btnArenaQuest", btnArenaQuest);
    f("missionSystem", missionSystem);
    f("missionDaily", missionDaily);
}

void SystemMissionController::Awake() {
    for (size_t i = 0; i < btnAll.size(); ++i)
        if (engine::Button* b = btnAll[i].Get())
            b->onClick.AddListener([this, i] { OnclickBtnAll(static_cast<int>(i)); });
    ravude::ui::OnTap(btnBack, this, &SystemMissionController::OnclickClose);
    ravude::ui::OnTap(btnArenaQuest, this, &SystemMissionController::OnclickBtnArenaQuest);
    if (missionSystem) missionSystem->_systemMissionCon = this;
    if (missionDaily) missionDaily->_systemMissionCon = this;
}

void SystemMissionController::PreShow() {
    OnclickBtnAll(0);
    SetText();
    SetPointRed();
}

void SystemMissionController::OnclickBtnAll(int id) {
    for (size_t i = 0; i < systemAll.size(); ++i) {
        ravude::ui::SetActive(systemAll[i].Get(), static_cast<int>(i) == id);
        ravude::ui::SetActive(ravude::ui::At(tabOn, i), static_cast<int>(i) == id);
    }
    // Each panel builds itself when first shown.
    if (id == 0 && missionSystem) missionSystem->OnclickBtnMissionSystem(missionSystem->idBtnMission);
    if (id == 1 && missionDaily) missionDaily->Build();
}

void SystemMissionController::SetText() {
    const GameManager& p = GameManager::Get();
    ravude::ui::SetText(textCoin.Get(), ravude::ui::Count(p.totalCoin));
    ravude::ui::SetText(textGem.Get(), ravude::ui::Count(p.totalGem));
    ravude::ui::SetText(textSoulStone.Get(), ravude::ui::Count(p.totalStone));
}

void SystemMissionController::SetPointRed() {
    const std::vector<DataMission>& table = CSVReader::Rows().dataMission;
    ravude::ui::SetActive(pointRedQuestSystem.Get(), missions::SystemReady(DataController::Get(), table) > 0);
    ravude::ui::SetActive(pointRedQuestDaily.Get(),
                          missions::DailyReady(GameManager::Get(), DataController::Get(), table) > 0);
}

void SystemMissionController::MissionClaimed(int fly) {
    if (fly >= 0) ravude::ui::PlayGroup("UISFX", "coinChange");
    SetText();
    if (missionSystem) missionSystem->SetPointRed();
    SetPointRed();
}

void SystemMissionController::OnclickBtnArenaQuest() {
    NotificeController::Open(noti_, gameObject(), kNextVersionNotice, NotificeController::Kind::Dialog);
}

void SystemMissionController::OnClosed() {
    if (MainController* menu = engine::Engine::Current().FindObjectOfType<MainController>())
        menu->SetPointRedAll();
}

ENGINE_COMPONENT(SystemMissionController);
