/*
 * Both components pass their lists to WarmAll on Awake, so the scene's pool service must be
 * reachable by then; a template listed twice keeps the size of its first entry.
 */
#include "framework/pooling/PrePoolRegister.h"

#include "framework/pooling/PoolFactory.h"
#include "framework/pooling/WarmingPool.h"

namespace BrackwynGames::Pooling {

namespace {
void WarmAll(const std::vector<PrePoolData>& list) {
    for (const PrePoolData& entry : list) PoolFactory::WarmPool(entry.Prefab.Get(), entry.Size);
}
}  // namespace

void PrePoolRegister::Awake() {
    WarmAll(_prePoolData);
}
void WarmingPool::Awake() {
    WarmAll(_prePoolData);
}

}  // namespace BrackwynGames::Pooling

ENGINE_COMPONENT(BrackwynGames::Pooling::PrePoolRegister);
ENGINE_COMPONENT(BrackwynGames::Pooling::WarmingPool);
