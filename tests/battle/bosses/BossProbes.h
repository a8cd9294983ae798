#pragma once
// Test parts for the bosses: a skill engine that writes every cast request into a list (and passes it
// on), with a switch that makes it report busy.
#include <string>
#include <vector>

#include "battle/skills/SkillEngine.h"

namespace bosstest {

class CastRecorder : public Framework::Skills::SkillEngine {
public:
    std::vector<std::string> requests;  // "cast 5", "force 0"
    bool busy = false;

    bool IsBusy() const override { return busy || SkillEngine::IsBusy(); }
    bool CastSkillById(int id) override {
        requests.push_back("cast " + std::to_string(id));
        return SkillEngine::CastSkillById(id);
    }
    void ForceCastSkillById(int id) override {
        requests.push_back("force " + std::to_string(id));
        SkillEngine::ForceCastSkillById(id);
    }
};

}  // namespace bosstest
