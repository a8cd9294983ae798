#pragma once
// A node riding on a projectile that takes the projectile's enemy layers when the projectile starts.
namespace Framework::Tasks {

class ITargetMask {
public:
    virtual ~ITargetMask() = default;
    virtual void SetTargetMask(int mask) = 0;
    virtual int TargetMask() const = 0;
};

}  // namespace Framework::Tasks
