#include "battle/actors/BattleAudio.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace Framework::Character {

void BattleAudio::PlayEvent(const std::string& name, engine::Vector3 origin) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return;
    e->Module<engine::Audio>().PlayEvent(name, origin);
}

}  // namespace Framework::Character
