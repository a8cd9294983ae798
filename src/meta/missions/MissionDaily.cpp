/*
 * Builds the daily mission cells once and runs the special mission's half of the panel. Build
 * fills the list and then calls CheckMissionSpecial, which picks the visible half, reads the time
 * left and decides whether collecting is offered. SetMissionSpecial only draws from that, so
 * timeCD and collectShown_ must be set before it runs. Taking a mission goes back through
 * CheckMissionSpecial, while Update keeps the countdown text current.
 */
#include "meta/missions/MissionDaily.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"
#include "meta/missions/MissionController.h"
#include "meta/missions/MissionRules.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"

namespace {
// The lasting state sits in the profile and the records, so a fresh object per call sees the same
// mission.
missions::SpecialMission Special() {
    return missions::SpecialMission(GameManager::Get(), DataController::Get(),
                                    services::Platform::Get().clock());
}
}  // namespace

void MissionDaily::Fields(engine::FieldVisitor& f) {
    f("systemDontHaveMission", systemDontHaveMission);
    f("systemHaveMission", systemHaveMission);
    f("clipProgress", clipProgress);
    f("content", content);
    f("ImageSoulRavude", ImageSoulRavude);
    f("textProgress", textProgress);
    f("textMissionSpecial", textMissionSpecial);
    f("textTime", textTime);
    f("btnGet", btnGet);
    f("btnReceive", btnReceive);
    f("bgMission", bgMission);
}

void MissionDaily::Awake() {
    ravude::ui::OnTap(btnGet, this, &MissionDaily::OnclickGet);
    ravude::ui::OnTap(btnReceive, this, &MissionDaily::onclickCollectBonus);
}

void MissionDaily::Build() {
    // A second call would add another set of cells under the same content.
    if (built_) return;
    built_ = true;
    const std::vector<DataMission>& table = CSVReader::Rows().dataMission;
    DataController& data = DataController::Get();
    if (content && bgMission)
        for (int id : missions::DailyOrder(GameManager::Get(), data, table)) {
            engine::GameObject* made =
                gameObject()->engine().Instantiate(bgMission->gameObject(), content->transform());
            auto* cell = made ? made->GetComponent<MissionController>() : nullptr;
            if (!cell) continue;
            cell->typeMission = 1;
            // DailyOrder has already dropped ids below 1000 and ids without a record, so this
            // index is valid: id 1005 reads slot 5.
            cell->_Mission = data.ListMissionDaily[static_cast<size_t>(id - 1000)];
            cell->_ListDataMission = missions::RowsOf(table, id);
            cell->_systemMission = _systemMissionCon;
            // Fill reads the fields set above, so it comes last.
            cell->Fill();
        }
    CheckMissionSpecial();
}

void MissionDaily::CheckMissionSpecial() {
    const bool has = GameManager::Get().idMissionSpecial != -1;
    ravude::ui::SetActive(systemDontHaveMission.Get(), !has);
    ravude::ui::SetActive(systemHaveMission.Get(), has);
    if (!has) return;
    missions::SpecialMission special = Special();
    timeCD = special.SecondsLeft();
    // A view built while the time runs offers the collect button until the view is built again.
    collectShown_ = special.State() == missions::SpecialState::Reached;
    SetMissionSpecial();
}

void MissionDaily::SetMissionSpecial() {
    missions::SpecialMission special = Special();
    const GameManager& p = GameManager::Get();
    const int id = p.idMissionSpecial;
    const int max = special.Target();
    const float progress = special.Progress();
    // Hero ids count from 0 and the text keys from 1, so hero 0 uses key 1.
    ravude::ui::SetKey(textMissionSpecial.Get(), "Mission/Des_SpecialMission_" + std::to_string(id + 1));
    const missions::SpecialState state = special.State();
    const bool full = progress >= static_cast<float>(max);
    // Raises can still add to a collected record, so the text is pinned to the target instead of
    // showing the running number.
    if (state == missions::SpecialState::Collected)
        ravude::ui::SetText(textProgress.Get(), std::to_string(max) + "/" + std::to_string(max));
    else
        ravude::ui::SetText(textProgress.Get(), missions::NumberText(progress) + "/" + std::to_string(max));
    // A target of 0, which Target gives when it knows none, draws a full bar and avoids dividing
    // by zero.
    ravude::ui::SetBar(clipProgress.Get(), full || state == missions::SpecialState::Collected || max <= 0
                                               ? 1.0f
                                               : progress / static_cast<float>(max));
    // Both conditions are needed: the flag remembers that the view offered the button, and the
    // state confirms that the reward can still be taken.
    ravude::ui::SetActive(btnReceive.Get(), collectShown_ && state == missions::SpecialState::Reached);
    if (engine::Image* soul = ImageSoulRavude.Get()) soul->SetSprite("ImageSoulRavude/" + std::to_string(id));
    ravude::ui::SetText(textTime.Get(), " " + missions::Clock3(timeCD));
}

void MissionDaily::Update() {
    if (GameManager::Get().idMissionSpecial == -1 || GameManager::Get().isCompleteMissionSpecial == 1) return;
    missions::SpecialMission special = Special();
    const int left = special.SecondsLeft();
    // SecondsLeft gives whole seconds, so the text is rewritten when the second changes and not on
    // each frame.
    if (left == timeCD) return;
    timeCD = left;
    if (left <= 0) special.MarkOverIfDue();
    ravude::ui::SetText(textTime.Get(), " " + missions::Clock3(timeCD));
}

void MissionDaily::OnclickGet() {
    missions::SpecialMission special = Special();
    // Take returns false when no hero is owned, and the view then stays as it was.
    if (!special.Take([](int n) { return engine::Random::Range(0, n); })) return;
    CheckMissionSpecial();
}

void MissionDaily::onclickCollectBonus() {
    missions::SpecialMission special = Special();
    // Collect checks the state again, so a button still visible after the mission was marked over
    // pays nothing.
    if (!special.Collect()) return;
    collectShown_ = false;
    SetMissionSpecial();
    // A soul has no fly animation, hence -1 and no starting object; the call still refreshes the
    // screen's counters and dots.
    if (_systemMissionCon) _systemMissionCon->MissionClaimed(-1, nullptr);
}

ENGINE_COMPONENT(MissionDaily);
