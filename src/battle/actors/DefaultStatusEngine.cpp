/*
 * Creates the shared engine and its empty status list on first use and returns the same objects
 * afterwards, so references stay valid between calls.
 */
#include "battle/actors/DefaultStatusEngine.h"

#include "battle/effects/BaseStatus.h"

namespace Framework::Character {

DefaultStatusEngine& DefaultStatusEngine::NullStatusEngine() {
    static DefaultStatusEngine instance;  // outlives every actor
    return instance;
}

const std::vector<engine::Ref<Status::BaseStatus>>& DefaultStatusEngine::EmptyStatusList() {
    static const std::vector<engine::Ref<Status::BaseStatus>> empty;
    return empty;
}

}  // namespace Framework::Character
