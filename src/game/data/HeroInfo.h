#pragma once
// HeroInfo: the player's record of one hero, owned by DataController::Get().ListHeroInfo.
#include <memory>
#include <vector>

#include "game/data/HeroInfoFields.h"
#include "game/data/HeroInfoObs.h"

class HeroInfo : public HeroInfoFields {
public:
    static std::shared_ptr<HeroInfo> Create(const HeroInfoObs& stored);
    static HeroInfoObs Create(const HeroInfo& hero);
    // Note the order: skin comes last.
    static std::shared_ptr<HeroInfo> Create(int id, int pointLevel, float energy, int quality,
                                            int levelQuality, int soul, const std::vector<int>& lvlSk,
                                            const std::vector<int>& heSk, const std::vector<int>& lvlHeSk1,
                                            const std::vector<int>& lvlHeSk2,
                                            const std::vector<int>& lvlHeSk3, int skin);
    // Whole lists, order and length kept (a missing record becomes a default twin).
    static std::vector<std::shared_ptr<HeroInfo>> CreateList(const std::vector<HeroInfoObs>& stored);
    static std::vector<HeroInfoObs> CreateList(const std::vector<std::shared_ptr<HeroInfo>>& heroes);
    // Integer arrays and their record form are the same type here; both directions copy.
    static std::vector<int> FromInt(const std::vector<int>& values) { return values; }

    // Takes up to `levels` skill levels back in passes over the six skills, each pass lowering every
    // learnt skill by one, until they are taken or no skill is left learnt; gives the levels taken.
    int LowerSkills(int levels);
};
