/*
 * Shows one of two milestone lists with the same code: the list field picks the targets, rewards
 * and collect function from PanelSales, which holds the rules. Rows are made once and then
 * refreshed from the profile, on start and after each tap on a collect button. The field therefore
 * has to be set before the first refresh.
 */
#include "meta/shop/PackageMilestones.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventCells.h"
#include "meta/shop/PanelSales.h"
#include "services/NumberFormat.h"
#include "ui/kit/ScreenParts.h"

namespace {

// A row's rewards as reward codes for its icons (material 86 has no code: it shows none).
std::vector<events::Reward> Icons(const shop::MilestoneReward& r) {
    std::vector<events::Reward> icons;
    auto add = [&icons](int code, int count) {
        // Rewards of zero get no icon, so the order of the calls below is the order on the row.
        if (count > 0) icons.push_back({code, count});
    };
    // Hero souls use 300 plus the hero's id: 317 for hero 17.
    add(300 + shop::kWukuHero, r.heroSouls);
    add(1, r.gems);
    add(0, r.coins);
    add(2, r.stones);
    add(18, r.superTickets);
    add(4, r.condition1);
    add(150, r.fragment0);
    add(15, r.blackPearls);
    return icons;
}

}  // namespace

void PackageMilestones::Fields(engine::FieldVisitor& f) {
    f("list", list);
    f("cell", cell);
    f("holder", holder);
}

events::EventRow* PackageMilestones::row(int id) const {
    // Null for an id out of range, so callers have to test the result.
    return id >= 0 && id < rowCount() ? rows_[static_cast<size_t>(id)].Get() : nullptr;
}

void PackageMilestones::SetProgressAndName() {
    const bool team = list == TeamLevels;
    const int count = static_cast<int>(team ? shop::kTeamMilestones.size() : shop::kWukuMilestones.size());
    if (rows_.empty())
        for (int id = 0; id < count; ++id) {
            // The lambda captures this and the row's own id by value, so each button keeps its
            // number after the loop has moved on.
            events::EventRow* made =
                events::EventRow::Make(cell, holder.Get(), [this, id] { OnclickCollect(id); });
            // Without a row the list ends here. The refresh below goes by rowCount, so it covers
            // just the rows that were made.
            if (!made) break;
            made->SetRewards(Icons(team ? shop::TeamMilestoneReward(id) : shop::WukuMilestoneReward(id)));
            rows_.emplace_back(made);
        }
    const GameManager& gm = GameManager::Get();
    for (int id = 0; id < rowCount(); ++id) {
        events::EventRow* r = row(id);
        if (!r) continue;
        const shop::MilestoneRow m = team ? shop::TeamMilestone(gm, id) : shop::WukuMilestone(gm, id);
        r->SetTitle(services::NumberFormat::Format(
            ravude::ui::Localized(team ? "Mission/Des_MainMission_43" : "Mission/Level_Wuku"), m.target));
        r->SetDetail(std::to_string(m.progress) + "/" + std::to_string(m.target));
        // Guards the division; a target of 0 shows an empty bar.
        r->SetBar(m.target > 0 ? static_cast<float>(m.progress) / static_cast<float>(m.target) : 0.f);
        r->SetButton(m.state == shop::RowState::Open, "UIText/txt_AUI_Collect");
        r->SetDone(m.state == shop::RowState::Taken);
    }
}

void PackageMilestones::OnclickCollect(int id) {
    GameManager& gm = GameManager::Get();
    const bool collected =
        list == TeamLevels ? shop::CollectTeamMilestone(gm, id) : shop::CollectWukuMilestone(gm, id);
    if (collected) ravude::ui::PlayGroup("UISFX", "openPaperScroll");
    // Runs even when nothing was collected: a refused tap means the row was out of date, and this
    // brings it back in line with the profile.
    SetProgressAndName();
}

ENGINE_COMPONENT(PackageMilestones);
