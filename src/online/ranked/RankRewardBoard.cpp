/*
 * Turns a reward table's JSON into bands of ranks and draws them as rows. WorldBossRankBands reads
 * the content file and passes its text to ParseRankBands, which accepts the whole table or
 * nothing, so no half-read table reaches the screen. RankRewardBoard::Show then clones one row per
 * band, labels it through BandRanks and fills it with reward icons.
 */
#include "online/ranked/RankRewardBoard.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/ToastReward.h"

namespace ranked {

namespace {

constexpr const char* kWorldBossTable = "config/WorldBossRankRewards.json";
// Both caps fit a 32-bit int, so the cast in WholeIn loses nothing and a last rank plus one cannot
// overflow.
constexpr long long kMostRank = 1'000'000'000, kMostCount = 1'000'000'000;

// Only JSON integers pass: 3.0 and "3" are refused. The range is checked on the wide value, before
// it is narrowed.
std::optional<int> WholeIn(const nlohmann::json& j, long long lo, long long hi) {
    if (!j.is_number_integer()) return std::nullopt;
    const long long v = j.get<long long>();
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

std::optional<std::vector<RankBand>> ParseRankBands(const std::string& text, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("bands") || !doc["bands"].is_array() ||
        doc["bands"].empty()) {
        error = "expected an object with a non-empty list \"bands\"";
        return std::nullopt;
    }
    std::vector<RankBand> bands;
    // The rank the coming band must start at. Bands 1 to 3 and 4 to 10 move it from 1 to 4 to 11;
    // a second band starting at 5 or at 3 is refused, so this one comparison rules out gaps,
    // overlaps and wrong order.
    int next = 1;
    bool open = false;
    for (std::size_t i = 0; i < doc["bands"].size(); ++i) {
        const nlohmann::json& b = doc["bands"][i];
        const std::string where = "bands[" + std::to_string(i) + "]";
        // An open band already covers every later rank, so whatever follows it is an error.
        if (open) {
            error = where + ": follows a band that has no last rank";
            return std::nullopt;
        }
        if (!b.is_object() || !b.contains("from") || !b.contains("rewards")) {
            error = where + ": expected an object with \"from\" and \"rewards\"";
            return std::nullopt;
        }
        RankBand band;
        const std::optional<int> from = WholeIn(b["from"], 1, kMostRank);
        if (!from || *from != next) {
            error = where + ": \"from\" must be " + std::to_string(next) + ", the rank after the band before";
            return std::nullopt;
        }
        band.from = *from;
        if (b.contains("to")) {
            // The lower bound is the band's own first rank: from 4 to 4 is a valid band of one
            // rank, from 4 to 3 is not.
            const std::optional<int> to = WholeIn(b["to"], band.from, kMostRank);
            if (!to) {
                error = where + ": \"to\" must be a rank from \"from\" on";
                return std::nullopt;
            }
            band.to = *to;
            next = *to + 1;
        } else {
            open = true;
        }
        const nlohmann::json& rewards = b["rewards"];
        if (!rewards.is_array() || rewards.empty()) {
            error = where + ": \"rewards\" must be a non-empty list of [code, count]";
            return std::nullopt;
        }
        for (const nlohmann::json& r : rewards) {
            // The size is tested before indexing, because reading past the end of a const JSON
            // array is undefined.
            const std::optional<int> code =
                r.is_array() && r.size() == 2 ? WholeIn(r[0], 0, kMostCount) : std::nullopt;
            const std::optional<int> count =
                r.is_array() && r.size() == 2 ? WholeIn(r[1], 1, kMostCount) : std::nullopt;
            if (!code || !count) {
                error = where + ": a reward must be [code 0 or more, count 1 or more]";
                return std::nullopt;
            }
            band.rewards.emplace_back(*code, *count);
        }
        bands.push_back(std::move(band));
    }
    return bands;
}

std::vector<RankBand> WorldBossRankBands() {
    const std::optional<std::string> text = engine::Engine::Current().resources().ReadText(kWorldBossTable);
    // Stands for a file that could not be read; a failed parse replaces it with its own reason.
    std::string error = "cannot read it";
    std::optional<std::vector<RankBand>> read = text ? ParseRankBands(*text, error) : std::nullopt;
    if (read) return std::move(*read);
    engine::Log::Error("{}: {}; the ranking shows no rewards", kWorldBossTable, error);
    return {};
}

std::string BandRanks(const RankBand& band) {
    // Tested first, as 0 marks an open band and is not a rank to print.
    if (band.to == 0) return std::to_string(band.from) + "+";
    if (band.to == band.from) return std::to_string(band.from);
    return std::to_string(band.from) + " - " + std::to_string(band.to);
}

void RankBandRow::Fields(engine::FieldVisitor& f) {
    f("ranks", ranks);
    f("icons", icons);
}

void RankRewardBoard::Fields(engine::FieldVisitor& f) {
    f("rowParent", rowParent);
    f("rowTemplate", rowTemplate);
}

void RankRewardBoard::Show(const std::vector<RankBand>& bands) {
    engine::GameObject* parent = rowParent.Get();
    engine::GameObject* original = rowTemplate.Get();
    // Done ahead of the checks below, so the template is hidden even when no row can be made.
    if (original) original->SetActive(false);
    // Once rows exist, later calls are ignored whatever bands they bring. An empty list makes no
    // rows, so a later call can still fill the board.
    if (!parent || !original || !rows_.empty()) return;
    for (const RankBand& band : bands) {
        engine::GameObject* row = gameObject()->engine().Instantiate(original, parent->transform());
        if (!row) continue;
        // Numbered by the rows made so far, so the first is Band0 and a failed clone leaves no
        // gap.
        row->SetName("Band" + std::to_string(rows_.size()));
        row->SetActive(true);
        rows_.emplace_back(row);
        const RankBandRow* parts = row->GetComponent<RankBandRow>();
        if (!parts) continue;
        ravude::ui::SetText(parts->ranks.Get(), BandRanks(band));
        for (const auto& [code, count] : band.rewards) MakeRewardIcon(code, count, true, parts->icons.Get());
    }
}

}  // namespace ranked

ENGINE_COMPONENT(ranked::RankBandRow);
ENGINE_COMPONENT(ranked::RankRewardBoard);
