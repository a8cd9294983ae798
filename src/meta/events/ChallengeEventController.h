#pragma once
// ChallengeEventController: the event missions tab of the events hub. Each time the tab shows it binds
// every cell to its mission record (the ids of the profile's idMissionEvent, in cell order) and orders the
// cells: a mission ready to be received moves to the front, a received one to the back; the moves build
// on the order of the last showing. The cells are the mission cells, reached through IEventMissionCell.
#include <array>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/data/RecordList.h"

class MissionMain;
namespace engine {
class GameObject;
}

// What the list asks of a mission cell: draw one event mission's record.
class IEventMissionCell {
public:
    virtual ~IEventMissionCell() = default;
    virtual void SetMissionEvent(const std::shared_ptr<MissionMain>& mission) = 0;
};

namespace events {

// The order rule on its own: `order` holds the cells in display order; every record whose id is the id of
// cell i binds that cell (`bind`) and moves it to the back when received, to the front when its progress
// has reached its target. A cell whose id is -1 is left alone. Gives the new display order.
std::vector<int> OrderEventCells(
    std::vector<int> order, const std::vector<int>& ids, const RecordList<MissionMain>& records,
    const std::array<int, 14>& targets,
    const std::function<void(int cell, const std::shared_ptr<MissionMain>&)>& bind);

class ChallengeEventController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _missionEvent;  // the cells, as placed in the template

    void LoadMissionEvent();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override { LoadMissionEvent(); }
};

}  // namespace events
