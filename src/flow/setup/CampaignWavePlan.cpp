/*
 * Turns one stage row into a wave plan, stopping at the first failed check, so why names a single
 * problem. The pool is checked before the waves, and pool and waves are compared last, once every
 * wave's total is known. The plan is filled along the way but leaves Build only after the final
 * check.
 */
#include "flow/setup/CampaignWavePlan.h"

#include <fmt/format.h>

#include <numeric>

#include "game/data/DataController.h"

std::optional<CampaignWavePlan> CampaignWavePlan::Build(const SpawnEnemiesStg& row,
                                                        const std::function<bool(int)>& hasTemplate,
                                                        std::string& why) {
    CampaignWavePlan plan;
    if (row.NumberWave < 1 || row.NumberWave > 3) {
        why = fmt::format("{} waves (a stage has 1 to 3)", row.NumberWave);
        return std::nullopt;
    }
    auto pool = row.MonsterPool();
    // The lists must be equally long, because the loop below reads counts with an index bounded by
    // ids alone.
    if (!pool || pool->ids.empty() || pool->ids.size() != pool->counts.size()) {
        why = fmt::format("monster pool \"{}\" is not a list of id_count pairs", row.MonsterSpawn);
        return std::nullopt;
    }
    for (size_t i = 0; i < pool->ids.size(); ++i) {
        const int id = pool->ids[i];
        if (pool->counts[i] < 1) {
            why = fmt::format("monster {} has count {} in the pool", id, pool->counts[i]);
            return std::nullopt;
        }
        if (!DataController::Get().GetStatEnemiesByID(id)) {
            why = fmt::format("monster {} has no stat row", id);
            return std::nullopt;
        }
        // An empty function refuses the pool here; calling it would throw.
        if (!hasTemplate || !hasTemplate(id)) {
            why = fmt::format("monster {} has no template", id);
            return std::nullopt;
        }
    }
    plan.ids = pool->ids;
    plan.counts = pool->counts;
    for (int w = 0; w < row.NumberWave; ++w) {
        auto turns = row.WaveTurns(w);
        // An empty list is refused, but a turn of 0 monsters passes. Messages count waves from 1,
        // so w = 0 is reported as wave 1.
        if (!turns || turns->empty()) {
            why = fmt::format("wave {} has no turn counts", w + 1);
            return std::nullopt;
        }
        for (int n : *turns)
            if (n < 0) {
                why = fmt::format("wave {} has a negative turn count", w + 1);
                return std::nullopt;
            }
        // Summed before the move below empties the list: turns 2, 0 and 3 give a total of 5.
        plan.totals.push_back(std::accumulate(turns->begin(), turns->end(), 0));
        plan.turns.push_back(std::move(*turns));
    }
    const int planned = std::accumulate(plan.totals.begin(), plan.totals.end(), 0);
    const int inPool = std::accumulate(plan.counts.begin(), plan.counts.end(), 0);
    // Spare monsters are allowed: pool counts 4 and 6 cover waves of 3, 3 and 4, but not 3, 4 and
    // 4.
    if (inPool < planned) {
        why = fmt::format("the pool holds {} monsters for {} planned", inPool, planned);
        return std::nullopt;
    }
    return plan;
}
