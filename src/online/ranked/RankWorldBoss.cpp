/*
 * Shows the damage ranking of one boss at a time, fed by requests that are polled every frame.
 * PreShow makes the rows and selects the first tab; SwitchRankBoard empties that tab's entries and
 * sends a request; Update parses a finished reply into the slot it was asked for and redraws if
 * that tab is open. ranking_ and requests_ are both indexed by tab, so tab_ must stay within 0 to
 * 2. Failed requests and a missing address end in Fail, which closes the board.
 */
#include "online/ranked/RankWorldBoss.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

namespace {

constexpr engine::Color kTabChosen{1, 0.82f, 0.3f, 1};

}  // namespace

void RankWorldBoss::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
    f("rowParent", rowParent);
    f("rowTemplate", rowTemplate);
    f("rewardBoard", rewardBoard);
    f("rewardTable", rewardTable);
    f("btnTabs", btnTabs);
    f("tabLabels", tabLabels);
}

void RankWorldBoss::Awake() {
    // Reports the entries held for the open tab, which can outnumber rowsShown. The section
    // captures this, so OnDestroy has to remove it.
    dump_.Add(gameObject()->engine(), "worldBossRanking", [this] {
        nlohmann::ordered_json out;
        out["tab"] = tab_;
        out["rowsShown"] = RowsShown();
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const ranked::PlayerWorldBoss& p : ranking_[static_cast<std::size_t>(tab_)])
            rows.push_back({{"name", p.userName}, {"damage", p.damage}, {"level", p.levelTeam}});
        out["rows"] = std::move(rows);
        return out.dump();
    });
}

void RankWorldBoss::OnDestroy() {
    dump_.Remove(gameObject()->engine());
}

void RankWorldBoss::PreShow() {
    // The rows come first because SwitchRankBoard below draws into them.
    MakeRows();
    // Tabs count from 0 and labels from 1, so tab 0 is formatted with 1.
    for (std::size_t i = 0; i < tabLabels.size(); ++i)
        ravude::ui::SetText(tabLabels[i].Get(), services::Platform::Get().localization().Format(
                                                    "UIText/txt_ranked_boss", static_cast<int>(i) + 1));
    ravude::ui::SetActive(rewardBoard.Get(), false);
    SwitchRankBoard(0);
}

void RankWorldBoss::MakeRows() {
    engine::GameObject* parent = rowParent.Get();
    engine::GameObject* original = rowTemplate.Get();
    if (!parent || !original || !rows_.empty()) return;
    original->SetActive(false);
    // The most entries drawn at once; an eleventh stays in ranking_ without a row.
    constexpr int kRows = 10;
    for (int i = 0; i < kRows; ++i) {
        engine::GameObject* made = gameObject()->engine().Instantiate(original, parent->transform());
        if (!made) continue;
        made->SetName("Row" + std::to_string(i));
        // The row is not switched on here, since ShowTab decides which rows are active.
        rows_.push_back({made, made->GetComponent<ranked::RankRow>()});
    }
}

void RankWorldBoss::SwitchRankBoard(int idBoard) {
    // Any other id, such as 5 or -1, falls back to the first tab, which keeps the array accesses
    // in range.
    tab_ = idBoard == 1 || idBoard == 2 ? idBoard : 0;
    for (std::size_t i = 0; i < btnTabs.size(); ++i)
        if (auto* tab = btnTabs[i].Get())
            tab->SetColor(static_cast<int>(i) == tab_ ? kTabChosen : engine::Color::White());
    // Emptied and redrawn before the request goes out, so old entries do not stand on the board
    // while the new ones load.
    ranking_[static_cast<std::size_t>(tab_)].clear();
    ShowTab();
    calls_.ShowSpinner(Board ? Board.Get() : gameObject());
    const std::string url = ranked::RankedCalls::Url();
    // Replaces a request still pending for the same boss; those of other tabs stay and Update
    // still collects them. Without an address the slot is null, which Update skips.
    requests_[static_cast<std::size_t>(tab_)] =
        url.empty() ? nullptr : ranked::GetRankWorldBoss(services::Platform::Get().http(), url, tab_);
    if (url.empty()) Fail(ravude::ui::Localized("Notification/CannotToSever"));
}

// The failure's text as a banner over the lobby, and the board goes.
void RankWorldBoss::Fail(const std::string& text) {
    calls_.HideSpinner();
    // The banner hangs on the board's parent, because the board itself closes right after; the
    // board serves only when it has no parent.
    engine::Transform* parent = transform()->parent();
    NotificeController::OpenText(notice_, parent ? parent->gameObject() : gameObject(), text, 0, 0);
    Close();
}

void RankWorldBoss::Update() {
    for (std::size_t boss = 0; boss < requests_.size(); ++boss) {
        std::shared_ptr<services::HttpRequest>& request = requests_[boss];
        if (!request || !request->Done()) continue;
        // Moving the pointer out empties the slot, so a reply is handled once, while the local
        // copy keeps it alive through Fail.
        const std::shared_ptr<services::HttpRequest> reply = std::move(request);
        calls_.HideSpinner();
        // Prefers the request's own error text and otherwise shows the status, such as "HTTP 503".
        // Returning leaves later slots to another frame.
        if (!reply->Ok())
            return Fail(reply->Error().empty() ? "HTTP " + std::to_string(reply->StatusCode())
                                               : reply->Error());
        engine::Log::Info("world boss ranking {}: {}", boss, reply->Body());
        // A reply that cannot be parsed counts as an empty ranking, not as a failure.
        ranking_[boss] =
            ranked::ParseRankWorldBoss(reply->Body()).value_or(std::vector<ranked::PlayerWorldBoss>{});
        // A reply for a tab that was left is stored but not drawn, or it would overwrite the open
        // tab's rows.
        if (static_cast<int>(boss) == tab_) ShowTab();
    }
}

// Visits every row, not every entry, so that surplus rows get hidden: with 3 entries and 10 rows,
// rows 0 to 2 show and 3 to 9 go dark.
void RankWorldBoss::ShowTab() {
    const auto& entries = ranking_[static_cast<std::size_t>(tab_)];
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        const bool shown = i < entries.size();
        ravude::ui::SetActive(row.row.Get(), shown);
        const ranked::RankRow* parts = row.parts.Get();
        if (!shown || !parts) continue;
        const ranked::PlayerWorldBoss& p = entries[i];
        if (auto* avatar = parts->avatar.Get()) {
            avatar->SetSprite("ImageAvatar/ava" + std::to_string(p.avatarID));
            // Has to follow SetSprite, as the native size is that of the current sprite.
            avatar->SetNativeSize();
        }
        ravude::ui::SetText(parts->name.Get(), p.userName);
        ravude::ui::SetText(parts->level.Get(), "Lv." + std::to_string(p.levelTeam));
        ravude::ui::SetText(parts->damage.Get(), std::to_string(p.damage));
    }
}

int RankWorldBoss::RowsShown() const {
    int shown = 0;
    for (const Row& row : rows_)
        if (row.row && row.row->activeSelf()) ++shown;
    return shown;
}

void RankWorldBoss::OnclickReward() {
    ravude::ui::SetActive(rewardBoard.Get(), true);
    // The table is read from the content at every opening, but Show builds rows only while it has
    // none.
    if (auto* table = rewardTable.Get()) table->Show(ranked::WorldBossRankBands());
}

void RankWorldBoss::OnclickCloseReward() {
    ravude::ui::SetActive(rewardBoard.Get(), false);
}

ENGINE_COMPONENT(RankWorldBoss);
ENGINE_METHOD(RankWorldBoss, SwitchRankBoard);
ENGINE_METHOD(RankWorldBoss, OnclickReward);
ENGINE_METHOD(RankWorldBoss, OnclickCloseReward);
ENGINE_METHOD(RankWorldBoss, OnclickClose);
