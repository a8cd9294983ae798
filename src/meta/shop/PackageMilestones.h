#pragma once
// PackageMilestones: a milestone package's list (the team bundle's eight team levels on the promotions
// panel, hero 17's five levels on the limited hero-pack panel), one event row per milestone: its name, its
// bar with "value/target", its rewards, and its collect button or taken mark. Collecting credits the row
// into the profile (PanelSales) and rebuilds the list. The list shows the state of its last rebuild: the
// panels rebuild it after a purchase.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace events {
class EventRow;
}

class PackageMilestones : public engine::Behaviour {
public:
    enum List { TeamLevels = 0, WukuLevels = 1 };

    int list = TeamLevels;
    engine::Ref<events::EventRow> cell;      // the row template
    engine::Ref<engine::GameObject> holder;  // where the rows go

    // Rebuilds every row from the profile (making the rows the first time).
    void SetProgressAndName();
    // The collect button of row `id`: a row that is not open collects nothing.
    void OnclickCollect(int id);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    events::EventRow* row(int id) const;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override { SetProgressAndName(); }

private:
    std::vector<engine::Ref<events::EventRow>> rows_;
};
