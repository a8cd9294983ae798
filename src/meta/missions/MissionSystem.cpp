/*
 * Builds the cells of a system mission tab when the tab is chosen and keeps them per tab. The
 * chosen index picks the list to fill, the panel to show and the entry of the cell store. A tab
 * that already holds cells is only redrawn. Every choice ends by recounting the red dots.
 */
#include "meta/missions/MissionSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/CSVReader.h"
#include "game/data/DataController.h"
#include "game/data/MissionMain.h"
#include "meta/missions/MissionController.h"
#include "meta/missions/MissionRules.h"
#include "ui/kit/ScreenParts.h"

void MissionSystem::Fields(engine::FieldVisitor& f) {
    f("btnTypeMission", btnTypeMission);
    f("typeMission", typeMission);
    f("content", content);
    f("panels", panels);
    f("pointRed", pointRed);
    f("textPointRed", textPointRed);
    f("bgMission", bgMission);
}

void MissionSystem::Awake() {
    // Sized before a tap can arrive, because choosing a tab indexes this list without a further
    // size check.
    cells_.resize(missions::kSystemTabs);
    for (size_t i = 0; i < btnTypeMission.size(); ++i)
        if (engine::Button* b = btnTypeMission[i].Get())
            b->onClick.AddListener([this, i] { OnclickBtnMissionSystem(static_cast<int>(i)); });
}

void MissionSystem::OnclickBtnMissionSystem(int idBtn) {
    if (idBtn < 0 || idBtn >= missions::kSystemTabs) return;
    idBtnMission = idBtn;
    for (int i = 0; i < missions::kSystemTabs; ++i) {
        const size_t at = static_cast<size_t>(i);
        ravude::ui::SetActive(ravude::ui::At(typeMission, at), i == idBtn);
        ravude::ui::SetActive(ravude::ui::At(panels, at), i == idBtn);
    }
    // An empty entry means no cell was made yet, so a tab that produced none is tried again at its
    // next choice. A refresh redraws cells in place: the reached-first order is the one from the
    // build, and a claim does not move a cell.
    std::vector<engine::Ref<MissionController>>& tab = cells_[static_cast<size_t>(idBtn)];
    if (tab.empty())
        InstanceMission();
    else
        for (auto& cell : tab)
            if (cell) cell->SetBtnAndBonus();
    SetPointRed();
}

void MissionSystem::InstanceMission() {
    engine::GameObject* parent = ravude::ui::At(content, static_cast<size_t>(idBtnMission));
    if (!parent || !bgMission) return;
    const std::vector<DataMission>& table = CSVReader::Rows().dataMission;
    DataController& data = DataController::Get();
    for (int id : missions::SystemTabOrder(data, table, idBtnMission)) {
        engine::GameObject* made =
            gameObject()->engine().Instantiate(bgMission->gameObject(), parent->transform());
        auto* cell = made ? made->GetComponent<MissionController>() : nullptr;
        if (!cell) continue;
        cell->typeMission = 0;
        // The id from the table is also the index of the mission's record in the list.
        cell->_Mission = data.ListMissionSystem[static_cast<size_t>(id)];
        cell->_ListDataMission = missions::RowsOf(table, id);
        cell->_systemMission = _systemMissionCon;
        cell->Fill();
        cells_[static_cast<size_t>(idBtnMission)].emplace_back(cell);
    }
}

// Counts from the records, not from the cells, so tabs that were never opened get their number
// too.
void MissionSystem::SetPointRed() {
    const auto dots = missions::SystemTabDots(DataController::Get(), CSVReader::Rows().dataMission);
    for (size_t i = 0; i < dots.size(); ++i) {
        ravude::ui::SetActive(ravude::ui::At(pointRed, i), dots[i] > 0);
        ravude::ui::SetText(ravude::ui::At(textPointRed, i), std::to_string(dots[i]));
    }
}

ENGINE_COMPONENT(MissionSystem);
