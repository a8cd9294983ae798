#pragma once

namespace BrackwynGames::Util {

// Marks a component as a candidate for its type's scene-wide instance.
class ISceneSingleton {
public:
    virtual ~ISceneSingleton() = default;
    virtual bool isSingletonObject() const = 0;
};

}  // namespace BrackwynGames::Util
