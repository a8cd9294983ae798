#pragma once
// StageTexts: the four per-stage text lists of the title scene, one entry per campaign stage in stage order:
// the stage's reward text (one for every difficulty) and its cup texts for normal, hard and hell.
//
// Each list is stored as one text file with the JSON text of one stage per line (stage 0 on the first line);
// blank lines are not entries.
#include <string>
#include <string_view>
#include <vector>

#include "services/Result.h"

namespace engine {
class Resources;
}

struct StageTexts {
    static constexpr const char* kDefaultBonusPath = "tables/StageBonus.jsonl";
    static constexpr const char* kDefaultCupPath = "tables/StageCupNormal.jsonl";
    static constexpr const char* kDefaultCupHardPath = "tables/StageCupHard.jsonl";
    static constexpr const char* kDefaultCupHellPath = "tables/StageCupHell.jsonl";

    std::vector<std::string> bonusData;
    std::vector<std::string> cupData;
    std::vector<std::string> cupDataHard;
    std::vector<std::string> cupDataHell;

    // The entries of one list file's text.
    static std::vector<std::string> SplitEntries(std::string_view text);
    // The four lists from content files; fails naming the file that cannot be read.
    static services::Result<StageTexts> Load(const engine::Resources& resources,
                                             const std::string& bonusPath = kDefaultBonusPath,
                                             const std::string& cupPath = kDefaultCupPath,
                                             const std::string& cupHardPath = kDefaultCupHardPath,
                                             const std::string& cupHellPath = kDefaultCupHellPath);
};
