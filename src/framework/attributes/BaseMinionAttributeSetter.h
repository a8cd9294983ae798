#pragma once
// Gives a freshly spawned minion its stats from its master (the summoner). Summoning skills and tasks
// call SetAttributes once on each minion right after spawning it, with the summoner as master.
#include "engine/Component.h"

namespace Framework::Attributes {

class AttributeGroup;

class BaseMinionAttributeSetter : public engine::Behaviour {
public:
    // Takes any unit that exposes its attribute group (the battle's actors).
    template <class Unit>
    void SetAttributes(Unit* minion, Unit* master) {
        SetAttributes(minion ? minion->Attribute() : nullptr, master ? master->Attribute() : nullptr);
    }
    virtual void SetAttributes(AttributeGroup* minion, AttributeGroup* master) = 0;
};

}  // namespace Framework::Attributes
