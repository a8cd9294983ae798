#pragma once
// Gives a hero its status each time it has moved a distance in a straight line from where it last
// stood still or last gained the status.
#include <utility>
#include <vector>
#include "battle/skills/talents/BaseTalent.h"

#include "engine/Math.h"
#include "engine/Ref.h"

namespace Framework::Talents {

class StatusOnTravelDistanceTalent : public BaseTalent {
public:
    struct TravelDistanceData {
        float SqrDistance = 0;
        engine::Vector3 OriginPosition{};
    };
    void Begin() override;
    void Run() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _distance = 0;
    engine::Ref<engine::GameObject> _status;
    std::vector<std::pair<engine::Ref<Actor>, TravelDistanceData>> _travelDataDict;
};

}  // namespace Framework::Talents
