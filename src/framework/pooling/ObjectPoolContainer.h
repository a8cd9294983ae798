#pragma once

namespace BrackwynGames::Pooling {

// One slot of an object pool: the item and whether it is handed out.
template <class T>
class ObjectPoolContainer {
public:
    T Item{};
    bool Used = false;
    void Consume() { Used = true; }
    void Release() { Used = false; }
};

}  // namespace BrackwynGames::Pooling
