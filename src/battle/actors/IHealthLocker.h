#pragma once
// A part that keeps a unit's health from falling past a threshold until it lets go.
namespace Framework::Character {

class IHealthLocker {
public:
    virtual ~IHealthLocker() = default;
    virtual void SetLocked(bool locked) = 0;
    virtual bool Locked() const = 0;
    virtual void OnReachHealthThreshold() = 0;
};

}  // namespace Framework::Character
