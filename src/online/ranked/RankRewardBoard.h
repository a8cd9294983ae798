#pragma once
// The ranked boards' reward tables: what each band of ranks earns, one row a band with its ranks and the
// rewards' icons (a tap on an icon opens the reward's information dialog). The chaos gate's bands are the
// daily rank reward it pays; the world boss's come from content/config/WorldBossRankRewards.json.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ranked {

struct RankBand {
    int from = 1;
    int to = 0;                                // the last rank of the band; 0 for every rank from `from` on
    std::vector<std::pair<int, int>> rewards;  // reward code and count
};

// The bands of a reward table's JSON text: {"bands": [{"from": 1, "to": 3, "rewards": [[code, count], ...]},
// ...]}. Bands run from rank 1 with no gap and no overlap, only the last may stay open (no "to"), and every
// band pays at least one reward of a code 0 or more and a count of 1 or more. None, with the reason in
// error, for any other text.
std::optional<std::vector<RankBand>> ParseRankBands(const std::string& text, std::string& error);
// The world boss's table, read from the content; empty (with an error line) when it cannot be read.
std::vector<RankBand> WorldBossRankBands();
// A band's ranks as shown: "1", "4 - 10", "1001+".
std::string BandRanks(const RankBand& band);

// A row of the table: its ranks' text and the place its reward icons go.
class RankBandRow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ranks;
    engine::Ref<engine::GameObject> icons;

    void Fields(engine::FieldVisitor& f) override;
};

class RankRewardBoard : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rowParent, rowTemplate;

    // One row a band, made once; a second call with the same bands changes nothing.
    void Show(const std::vector<RankBand>& bands);
    int RowsShown() const { return static_cast<int>(rows_.size()); }

    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<engine::GameObject>> rows_;
};

}  // namespace ranked
