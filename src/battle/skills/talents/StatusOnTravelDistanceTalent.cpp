/*
 * Begin makes one record per hero and Run updates it: standing still carries the origin along,
 * while moving measures the straight line from it, so steps that lead back towards the origin
 * lower the distance.
 */
#include "battle/skills/talents/StatusOnTravelDistanceTalent.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Talents {

void StatusOnTravelDistanceTalent::Fields(engine::FieldVisitor& f) {
    f("_distance", _distance);
    f("_status", _status);
}

void StatusOnTravelDistanceTalent::Begin() {
    _travelDataDict.clear();
    ForEachPlayer([this](Actor* hero) { _travelDataDict.emplace_back(hero, TravelDistanceData{}); });
}

void StatusOnTravelDistanceTalent::Run() {
    for (auto& [ref, data] : _travelDataDict) {
        Actor* hero = ref.Get();
        if (!hero || !IsListed(hero)) continue;
        engine::Vector3 at = hero->CachedTransform()->position();
        if (hero->MovementEngine()->IsMoving()) {
            data.SqrDistance = (at - data.OriginPosition).SqrMagnitude();
        } else {
            data.OriginPosition = at;
            data.SqrDistance = 0;
        }
        // Comparing squares avoids a square root: with a distance of 3, a move from x = 0 to x = 3
        // gives 9 >= 9, so the status is given and x = 3 becomes the new origin.
        if (data.SqrDistance >= _distance * _distance) {
            data.OriginPosition = at;
            GiveStatus(hero, _status.Get(), false);
        }
    }
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::StatusOnTravelDistanceTalent);
