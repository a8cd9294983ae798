/*
 * Draws one event mission as a list cell and handles its two buttons. SetMissionEvent stores the
 * record and redraws the cell; the state comes from ViewOfEventMission, which works on the record
 * alone and touches no widget. A successful claim redraws from that same record, while the go
 * button needs a hub to have been set first.
 */
#include "meta/events/MissionEvent.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"
#include "meta/missions/MissionRules.h"
#include "ui/kit/ScreenParts.h"

namespace events {

EventCellView ViewOfEventMission(const MissionMain& mission) {
    EventCellView v;
    const int id = mission.idMission;
    // The id is checked before it is used as an index into the target table.
    if (mission.starMission > 0 || id < 0 || static_cast<size_t>(id) >= missions::kEventTargets.size()) {
        v.claimed = true;
        v.bar = 1;
        return v;
    }
    const int target = missions::kEventTargets[static_cast<size_t>(id)];
    // Fractions are cut off: with a target of 3, a progress of 2.9 becomes 2, which shows "2/3"
    // and is not yet reached.
    const auto progress = static_cast<long long>(std::floor(mission.progress));
    v.reached = progress >= target;
    v.bar = v.reached ? 1.0f : static_cast<float>(progress) / static_cast<float>(target);
    v.progressText = std::to_string(v.reached ? target : progress) + "/" + std::to_string(target);
    return v;
}

}  // namespace events

void MissionEvent::Fields(engine::FieldVisitor& f) {
    f("btnReceive", btnReceive);
    f("Received", Received);
    f("btnGo", btnGo);
    f("clipProgress", clipProgress);
    f("textDesMission", textDesMission);
    f("textProgress", textProgress);
}

void MissionEvent::Awake() {
    ravude::ui::OnTap(btnReceive, this, &MissionEvent::OnclickReceive);
    ravude::ui::OnTap(btnGo, this, &MissionEvent::OnclickGo);
}

// The record is shared, not copied, so the cell keeps it alive and reads its current values at
// each redraw.
void MissionEvent::SetMissionEvent(const std::shared_ptr<MissionMain>& mission) {
    _Mission = mission;
    SetTextNameMission();
    SetBtnAndBonus();
}

void MissionEvent::SetTextNameMission() {
    if (_Mission)
        ravude::ui::SetKey(textDesMission.Get(),
                           "Mission/Des_EventMission_" + std::to_string(_Mission->idMission + 1));
}

// Exactly one of the claimed mark, the receive button and the go button is shown. A claimed view
// has no progress text, so that label is hidden as well.
void MissionEvent::SetBtnAndBonus() {
    if (!_Mission) return;
    const events::EventCellView v = events::ViewOfEventMission(*_Mission);
    ravude::ui::SetActive(Received.Get(), v.claimed);
    ravude::ui::SetActive(btnReceive.Get(), !v.claimed && v.reached);
    ravude::ui::SetActive(btnGo.Get(), !v.claimed && !v.reached);
    ravude::ui::SetActive(textProgress.Get(), !v.claimed);
    ravude::ui::SetText(textProgress.Get(), v.progressText);
    ravude::ui::SetBar(clipProgress.Get(), v.bar);
}

void MissionEvent::OnclickReceive() {
    // The rule checks again what the button's showing assumed.
    if (!_Mission || !missions::ClaimEvent(GameManager::Get(), *_Mission)) return;
    ravude::ui::PlayGroup("UISFX", "coinChange");
    SetBtnAndBonus();
}

// Does nothing until both a mission and a hub have been set.
void MissionEvent::OnclickGo() {
    if (_Mission && _systemEvent) _systemEvent->GotoMission(_Mission->idMission);
}

void events::EventMissionsScreen::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnClose", btnClose);
}

void events::EventMissionsScreen::Awake() {
    ravude::ui::OnTap(btnClose, this, &EventMissionsScreen::OnclickClose);
}

ENGINE_COMPONENT(MissionEvent);
ENGINE_COMPONENT(events::EventMissionsScreen);
