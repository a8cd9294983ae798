/*
 * Runs the missions screen: it switches between the two panels, keeps the three currency counters
 * and reacts to claims. A claim changes the profile first, while the number fields still hold the
 * amounts on display. The flying pieces are handed this screen, and RunText then counts from the
 * held amount to the profile's total. Only when the count ends are the held amounts brought level
 * again.
 */
#include "meta/missions/SystemMissionController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourceTemplate.h"
#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/missions/MissionDaily.h"
#include "meta/missions/MissionRules.h"
#include "meta/missions/MissionSystem.h"
#include "ui/kit/ScreenParts.h"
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
    f("iconCoin", iconCoin);
    f("iconGem", iconGem);
    f("iconSoul", iconSoul);
    f("_coinFly", _coinFly);
    f("_gemFly", _gemFly);
    f("_soulFly", _soulFly);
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
    // Must be set before the system panel builds a tab, because the panel copies this reference
    // into each cell it makes, and a cell made earlier would keep an empty one.
    if (missionSystem) missionSystem->_systemMissionCon = this;
    if (missionDaily) missionDaily->_systemMissionCon = this;
}

// Opens on the system panel, at the tab last chosen there, since the panel's own index is not
// reset. SetText also sets the start values for later count-ups.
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
    // Runs at each choice of the daily tab, not just the first.
    if (id == 1 && missionDaily) missionDaily->Build();
}

void SystemMissionController::SetText() {
    const GameManager& p = GameManager::Get();
    ravude::ui::SetText(textCoin.Get(), ravude::ui::Count(p.totalCoin));
    ravude::ui::SetText(textGem.Get(), ravude::ui::Count(p.totalGem));
    ravude::ui::SetText(textSoulStone.Get(), ravude::ui::Count(p.totalStone));
    SetValue();
}

// Takes the totals over without touching the texts. Called too early, it would make the next
// count-up start at its own end, and the counter would jump.
void SystemMissionController::SetValue() {
    const GameManager& p = GameManager::Get();
    numberCoin = p.totalCoin;
    numberGem = p.totalGem;
    numberSoulStone = p.totalStone;
}

void SystemMissionController::SetPointRed() {
    const std::vector<DataMission>& table = CSVReader::Rows().dataMission;
    ravude::ui::SetActive(pointRedQuestSystem.Get(), missions::SystemReady(DataController::Get(), table) > 0);
    ravude::ui::SetActive(pointRedQuestDaily.Get(),
                          missions::DailyReady(GameManager::Get(), DataController::Get(), table) > 0);
}

// For kinds 0 to 2 the counter texts are left alone here: SetText would show the new total at once
// and store it, leaving nothing to count up when the pieces land.
void SystemMissionController::MissionClaimed(int fly, engine::GameObject* from) {
    // Coins, gems and soul stones fly to their counter, which counts up when they land; what else a
    // mission pays has no counter here.
    if (fly >= 0 && fly <= 2)
        MakeCoinFly(from, fly);
    else
        SetText();
    // The payment can itself advance other missions, so the dots of all tabs are recounted, not
    // just the dot of the claimed mission's tab.
    if (missionSystem) missionSystem->SetPointRed();
    SetPointRed();
}

// Without a source object the pieces start from the screen itself.
void SystemMissionController::MakeCoinFly(engine::GameObject* from, int type) {
    StartCoroutine(MakeCoins(from ? from : gameObject(), type));
}

// Sends the pieces one after another, 0.1 seconds apart, so the fifth leaves about 0.4 seconds
// after the first. The source is taken as a Ref because the routine sleeps between pieces and the
// object can be destroyed meanwhile; the check at the top of each round then ends the flight.
engine::Routine SystemMissionController::MakeCoins(engine::Ref<engine::GameObject> from, int type) {
    const std::string& templ = type == 0 ? _coinFly : type == 1 ? _gemFly : _soulFly;
    engine::GameObject* target = (type == 0 ? iconCoin : type == 1 ? iconGem : iconSoul).Get();
    const float scale = type == 0 ? 0.3f : 0.8f;
    for (int k = 0; k < kPieces; ++k) {
        if (!from || !target) co_return;
        engine::GameObject* piece = BrackwynGames::Util::InstantiateTemplate(templ, gameObject());
        auto* fly = piece ? piece->GetComponent<ResourcesFly>() : nullptr;
        if (!fly) {
            if (piece) engine::Destroy(piece);
            // No piece to fly: the counter catches up at once.
            RunText(type);
            co_return;
        }
        piece->transform()->SetPosition(from->transform()->position());
        piece->transform()->SetLocalScale({scale, scale, 1});
        piece->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
        // The piece gets its currency, its place in the row (0 to 4) and the screen to report to
        // before Fly starts it.
        fly->type = type;
        fly->stt = k;
        fly->_systemMission = this;
        fly->Fly(target->transform()->position());
        co_await engine::WaitForSeconds{kPieceGap};
    }
}

// Counts one counter up over 0.75 seconds. A type outside 0 to 2 has no text and returns early, so
// the last branch of the choices below can only mean soul stones.
void SystemMissionController::RunText(int type) {
    const GameManager& p = GameManager::Get();
    engine::Text* text = type == 0   ? textCoin.Get()
                         : type == 1 ? textGem.Get()
                         : type == 2 ? textSoulStone.Get()
                                     : nullptr;
    if (!text) return;
    // Both ends are fixed now. From 100 to 350, the halfway point shows 100 + 250 * 0.5 = 225.
    const long long from = type == 0 ? numberCoin : type == 1 ? numberGem : numberSoulStone;
    const long long to = type == 0   ? static_cast<long long>(p.totalCoin)
                         : type == 1 ? static_cast<long long>(p.totalGem)
                                     : static_cast<long long>(p.totalStone);
    // Held as a Ref so that the end of the count does nothing if the screen is gone by then.
    engine::Ref<SystemMissionController> self(this);
    engine::Tweens::Current()
        .Between<float>(0.0f, 1.0f, kCountUp,
                        [text, from, to](float t) {
                            // Whole steps of the way, exact at both ends whatever the totals' size.
                            const long long now =
                                t >= 1.0f ? to
                                          : from + static_cast<long long>(static_cast<double>(to - from) * t);
                            text->SetText(std::to_string(now));
                        })
        .Easing(engine::Ease::Linear)
        .Bind(text)
        .WhenDone([self] {
            if (SystemMissionController* screen = self.Get()) screen->SetValue();
        });
}

void SystemMissionController::OnclickBtnArenaQuest() {
    NotificeController::Open(noti_, gameObject(), kNextVersionNotice, NotificeController::Kind::Dialog);
}

// The menu is optional: a screen that was given none closes without refreshing any dots.
void SystemMissionController::OnClosed() {
    if (_Main) _Main->RefreshDots();
}

ENGINE_COMPONENT(SystemMissionController);
