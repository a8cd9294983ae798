#pragma once
// BattleStage: the set-up of a battle's scene that every mode with a lane of its own shares: the hero
// templates the team is made from, the music, and the background with its obstacles.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace BattleStage {

inline constexpr const char* kHeroFolder = "BaseFramework/Prefabs/Ravude-Fixed/";

// Loads the template of hero h into templates[h], once; an id without an entry or a resource name is
// passed over, and a template that does not load is logged and left empty.
void LoadHeroTemplate(engine::Engine& engine, std::vector<engine::Ref<engine::GameObject>>& templates, int h);
// Starts the playlist clip unless it is already playing.
void PlayMusic(engine::Engine& engine, const std::string& name);
// Places the background template (a resource path) at parent and registers the blockable obstacles of
// its "Obstacles" group with the path-finding grid, which is then initialised. A missing background
// leaves the lane bare (logged); the grid is initialised all the same.
void InstanceBackground(engine::Engine& engine, const std::string& path, engine::Transform* parent);

// The start panel: shown, then faded from opaque to clear over one second of battle time.
engine::Routine FadeOut(engine::Ref<engine::Image> panel);

}  // namespace BattleStage
