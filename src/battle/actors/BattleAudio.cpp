#include "battle/actors/BattleAudio.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace Framework::Character {

void BattleAudio::PlayEvent(const std::string& name, engine::Vector3 origin) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e || name.empty()) return;  // a task without a sound key is silent
    e->Module<engine::Audio>().PlayEvent(name, origin);
}

}  // namespace Framework::Character
