#pragma once
// What a chosen qualifier runs: begun at every choice that picks it, executed every frame while it is
// the unit's current action, stopped when a choice picks another or nothing. Whether it runs is the
// unit's state (see IContext), never the shared asset's.
#include "engine/Asset.h"

namespace UtilityAI {

class IContext;

class Action : public engine::Asset {
public:
    float Inertia() const { return _inertia; }
    void SetInertia(float value) { _inertia = value; }
    bool IsRunning(const IContext& context) const;

    virtual void Begin(IContext& context) = 0;
    virtual void Execute(IContext& context) = 0;
    virtual void Stop(IContext& context) = 0;

    void Fields(engine::FieldVisitor& f) override;

private:
    float _inertia = 0.75f;
};

}  // namespace UtilityAI
