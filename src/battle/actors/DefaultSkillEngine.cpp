/*
 * Creates the shared scheduler and two separate empty lists on first use; the lists are static, so
 * the references returned stay valid between calls.
 */
#include "battle/actors/DefaultSkillEngine.h"

namespace Framework::Character {

DefaultSkillEngine& DefaultSkillEngine::NullSkillEngine() {
    static DefaultSkillEngine instance;  // outlives every actor
    return instance;
}

const ISkillEngine::SkillList& DefaultSkillEngine::EmptySkillList() {
    static const SkillList empty;
    return empty;
}

const ISkillEngine::SkillList& DefaultSkillEngine::EmptySkillArray() {
    static const SkillList empty;
    return empty;
}

}  // namespace Framework::Character
