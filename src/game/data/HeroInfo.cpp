/*
 * Converts hero records between the shared live form and the stored twin, singly or as whole
 * lists, and takes skill levels back. Both forms derive from HeroInfoFields, so the single
 * conversions copy that common part in one assignment and give independent copies.
 */
#include "game/data/HeroInfo.h"

#include <utility>

#include "game/data/RecordList.h"

// The arrays are taken by value and moved in, with no check of their length.
HeroInfoObs HeroInfoObs::Create(int id, int pointLevel, float energy, int quality, int levelQuality, int soul,
                                std::vector<int> lvlSk, std::vector<int> heSk, std::vector<int> lvlHeSk1,
                                std::vector<int> lvlHeSk2, std::vector<int> lvlHeSk3, int skin) {
    HeroInfoObs r;
    r.id = id;
    r.pointLevel = pointLevel;
    r.energy = energy;
    r.quality = quality;
    r.levelQuality = levelQuality;
    r.soul = soul;
    r.lvlSk = std::move(lvlSk);
    r.heSk = std::move(heSk);
    r.lvlHeSk1 = std::move(lvlHeSk1);
    r.lvlHeSk2 = std::move(lvlHeSk2);
    r.lvlHeSk3 = std::move(lvlHeSk3);
    r.skin = skin;
    return r;
}

std::shared_ptr<HeroInfo> HeroInfo::Create(const HeroInfoObs& stored) {
    auto r = std::make_shared<HeroInfo>();
    // Assigning through the base copies all shared fields, so a field added to HeroInfoFields is
    // carried without a change here.
    static_cast<HeroInfoFields&>(*r) = stored;
    return r;
}

HeroInfoObs HeroInfo::Create(const HeroInfo& hero) {
    HeroInfoObs twin;
    static_cast<HeroInfoFields&>(twin) = hero;
    return twin;
}

// This overload names each field, so a new one must be added by hand. The array lengths are kept
// as given, not padded to six or three.
std::shared_ptr<HeroInfo> HeroInfo::Create(int id, int pointLevel, float energy, int quality,
                                           int levelQuality, int soul, const std::vector<int>& lvlSk,
                                           const std::vector<int>& heSk, const std::vector<int>& lvlHeSk1,
                                           const std::vector<int>& lvlHeSk2, const std::vector<int>& lvlHeSk3,
                                           int skin) {
    auto r = std::make_shared<HeroInfo>();
    r->id = id;
    r->pointLevel = pointLevel;
    r->energy = energy;
    r->quality = quality;
    r->levelQuality = levelQuality;
    r->soul = soul;
    r->lvlSk = FromInt(lvlSk);
    r->heSk = FromInt(heSk);
    r->lvlHeSk1 = FromInt(lvlHeSk1);
    r->lvlHeSk2 = FromInt(lvlHeSk2);
    r->lvlHeSk3 = FromInt(lvlHeSk3);
    r->skin = skin;
    return r;
}

std::vector<std::shared_ptr<HeroInfo>> HeroInfo::CreateList(const std::vector<HeroInfoObs>& stored) {
    return RecordsFromTwins<HeroInfo>(stored);
}

std::vector<HeroInfoObs> HeroInfo::CreateList(const std::vector<std::shared_ptr<HeroInfo>>& heroes) {
    return TwinsFromRecords<HeroInfo, HeroInfoObs>(heroes);
}

// Spreads the loss over the slots instead of emptying one first. With lvlSk 3, 1, 0, 2, 0, 0 and
// levels 5, the first pass takes three and leaves 2, 0, 0, 1, 0, 0; the second takes two and
// leaves 1 in the first slot. pointLevel is not changed here.
int HeroInfo::LowerSkills(int levels) {
    int taken = 0;
    // Starts true so the first pass runs; a pass that lowers nothing ends the loop, which would
    // otherwise never finish when too few levels are learnt.
    bool lowered = true;
    while (taken < levels && lowered) {
        lowered = false;
        for (int& level : lvlSk) {
            // Stops in mid-pass once enough is taken, so earlier slots bear the remainder.
            if (taken == levels) break;
            if (level > 0) {
                --level;
                ++taken;
                lowered = true;
            }
        }
    }
    // Less than levels when the skills run out, and 0 when levels is zero or negative.
    return taken;
}
