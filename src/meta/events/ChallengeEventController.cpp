/*
 * Binds event missions to their cells and sorts the cells by mission state. The loader reads the
 * present order from the sibling indices, hands it with the profile's ids to the order rule, and
 * writes the result back as sibling indices. No order is stored elsewhere, so each run starts from
 * what the last one left on screen.
 */
#include "meta/events/ChallengeEventController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "game/data/DataController.h"
#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"

namespace events {

std::vector<int> OrderEventCells(std::vector<int> order, const std::vector<int>& ids,
                                 const RecordList<MissionMain>& records, const std::array<int, 14>& targets,
                                 const std::function<void(int, const std::shared_ptr<MissionMain>&)>& bind) {
    // Taking the cell out before putting it back keeps it in the order exactly once.
    auto move = [&order](int cell, bool front) {
        std::erase(order, cell);
        if (front)
            order.insert(order.begin(), cell);
        else
            order.push_back(cell);
    };
    // Cells are handled by index, not by display order, and each move acts on the result of the
    // last. From {0, 1, 2} with cell 0 received and cell 2 ready, the order becomes {1, 2, 0},
    // then {2, 1, 0}. Of two ready cells the later index ends in front.
    for (int cell = 0; cell < static_cast<int>(ids.size()); ++cell) {
        const int id = ids[static_cast<size_t>(cell)];
        // A cell absent from the order is passed over, since moving it would add it.
        if (id < 0 || std::find(order.begin(), order.end(), cell) == order.end()) continue;
        for (const auto& record : records) {
            if (!record || record->idMission != id) continue;
            if (bind) bind(cell, record);
            // Received is tested first, because a received mission can still have its progress at
            // the target and would otherwise jump to the front.
            if (record->starMission >= 1)
                move(cell, false);
            else if (id < static_cast<int>(targets.size()) &&
                     record->progress >= static_cast<float>(targets[static_cast<size_t>(id)]))
                move(cell, true);
        }
    }
    return order;
}

void ChallengeEventController::Fields(engine::FieldVisitor& f) {
    f("_missionEvent", _missionEvent);
}

void ChallengeEventController::LoadMissionEvent() {
    std::vector<int> order(_missionEvent.size());
    // The display order as it stands: the cells' places among their siblings.
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // A missing cell has no sibling index and sorts by its own place in the list.
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        const engine::GameObject* ca = _missionEvent[static_cast<size_t>(a)].Get();
        const engine::GameObject* cb = _missionEvent[static_cast<size_t>(b)].Get();
        return (ca ? ca->transform()->GetSiblingIndex() : a) < (cb ? cb->transform()->GetSiblingIndex() : b);
    });
    const GameManager& gm = GameManager::Get();
    std::vector<int> ids = gm.idMissionEvent;
    // Works on a copy of the profile's ids: cells without an id get -1 and are skipped, and
    // surplus ids are cut off.
    ids.resize(_missionEvent.size(), -1);
    order = OrderEventCells(order, ids, DataController::Get().ListMissionEvent, gm.maxprogressEvent,
                            [this](int cell, const std::shared_ptr<MissionMain>& mission) {
                                if (engine::GameObject* o = _missionEvent[static_cast<size_t>(cell)].Get())
                                    if (auto* c = o->GetInterface<IEventMissionCell>())
                                        c->SetMissionEvent(mission);
                            });
    // The cells keep the places they share among their siblings (a header above them stays first).
    int base = 0;
    // Tells the first cell found from the later ones, so that the base starts from a real index.
    // With a header at 0 and cells at 1 to 4, the base is 1.
    bool any = false;
    for (const auto& c : _missionEvent)
        if (const engine::GameObject* o = c.Get()) {
            const int index = o->transform()->GetSiblingIndex();
            base = any ? std::min(base, index) : index;
            any = true;
        }
    // A missing cell still uses up its place number.
    for (size_t place = 0; place < order.size(); ++place)
        if (engine::GameObject* o = _missionEvent[static_cast<size_t>(order[place])].Get())
            o->transform()->SetSiblingIndex(base + static_cast<int>(place));
}

}  // namespace events

ENGINE_COMPONENT(events::ChallengeEventController);
