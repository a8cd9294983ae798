/*
 * Serves the shared templates and layer numbers from one cache module of the current engine, and
 * number texts from static tables. Each template or layer accessor passes a pointer to member to
 * Get or Layer, which fetch the module and read that field. Without a current engine a template
 * comes back null and a layer -1. The number tables need no engine and are built on their first
 * use.
 */
#include "framework/util/Constants.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "framework/util/ResourcePath.h"

namespace {

// The shared templates and layer numbers of one engine, made when first asked for.
class ConstantsCache : public engine::EngineModule {
public:
    // Fills all fields in one go, so the first accessor call, even one for a layer number, also
    // pays for loading the eight templates.
    explicit ConstantsCache(engine::Engine& e) {
        knockdown = Load(e, Constants::PATH_STATUS_KNOCKDOWN);
        immuneKnockdown = Load(e, Constants::PATH_STATUS_IMMUNE_KNOCKDOWN);
        suprise = Load(e, Constants::PATH_EMO_SUPRISE);
        amaze = Load(e, Constants::PATH_EMO_AMAZE);
        wary = Load(e, Constants::PATH_EMO_WARY);
        happy = Load(e, Constants::PATH_EMO_HAPPY);
        rage = Load(e, Constants::PATH_EMO_RAGE);
        sad = Load(e, Constants::PATH_EMO_SAD);
        los = engine::Layers::NameToLayer(Constants::LAYER_NAME_LOS);
        player = engine::Layers::NameToLayer(Constants::LAYER_NAME_PLAYER);
        enemy = engine::Layers::NameToLayer(Constants::LAYER_NAME_ENEMY);
        obstacle = engine::Layers::NameToLayer(Constants::LAYER_NAME_OBSTACLE);
        obstacleHitBox = engine::Layers::NameToLayer(Constants::LAYER_NAME_OBSTACLE_HITBOX);
        item = engine::Layers::NameToLayer(Constants::LAYER_NAME_ITEM);
    }
    engine::Ref<engine::GameObject> knockdown, immuneKnockdown, suprise, amaze, wary, happy, rage, sad;
    int los, player, enemy, obstacle, obstacleHitBox, item;

private:
    static engine::GameObject* Load(engine::Engine& e, const char* resourcePath) {
        std::string path = BrackwynGames::Util::ResourcePath::ToContent(resourcePath);
        // The extension is added for the existence check alone; LoadTemplate takes the path
        // without it.
        if (!e.resources().Exists(path + ".json")) return nullptr;  // left empty, as the content decides
        return e.resources().LoadTemplate(path);
    }
};

ConstantsCache* Cache() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return e ? &e->Module<ConstantsCache>() : nullptr;
}

engine::GameObject* Get(engine::Ref<engine::GameObject> ConstantsCache::*field) {
    ConstantsCache* c = Cache();
    return c ? (c->*field).Get() : nullptr;
}

// -1 stands both for no current engine and for an undefined layer name, so a caller must test for
// it before shifting a bit by the result.
int Layer(int ConstantsCache::*field) {
    ConstantsCache* c = Cache();
    return c ? c->*field : -1;
}

}  // namespace

engine::GameObject* Constants::PREFAB_STATUS_KNOCKDOWN() {
    return Get(&ConstantsCache::knockdown);
}
engine::GameObject* Constants::PREFAB_STATUS_IMMUNE_KNOCKDOWN() {
    return Get(&ConstantsCache::immuneKnockdown);
}
engine::GameObject* Constants::PREFAB_EMO_SUPRISE() {
    return Get(&ConstantsCache::suprise);
}
engine::GameObject* Constants::PREFAB_EMO_AMAZE() {
    return Get(&ConstantsCache::amaze);
}
engine::GameObject* Constants::PREFAB_EMO_WARY() {
    return Get(&ConstantsCache::wary);
}
engine::GameObject* Constants::PREFAB_EMO_HAPPY() {
    return Get(&ConstantsCache::happy);
}
engine::GameObject* Constants::PREFAB_EMO_RAGE() {
    return Get(&ConstantsCache::rage);
}
engine::GameObject* Constants::PREFAB_EMO_SAD() {
    return Get(&ConstantsCache::sad);
}

int Constants::LAYER_LOS() {
    return Layer(&ConstantsCache::los);
}
int Constants::LAYER_PLAYER() {
    return Layer(&ConstantsCache::player);
}
int Constants::LAYER_ENEMY() {
    return Layer(&ConstantsCache::enemy);
}
int Constants::LAYER_OBSTACLE() {
    return Layer(&ConstantsCache::obstacle);
}
int Constants::LAYER_OBSTACLE_HITBOX() {
    return Layer(&ConstantsCache::obstacleHitBox);
}
int Constants::LAYER_ITEM() {
    return Layer(&ConstantsCache::item);
}

const std::vector<std::string>& Constants::NumberString1Digit() {
    // The initialiser of a static local runs once, even when several threads arrive together;
    // later calls return the same const table.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        t.reserve(99999);
        // The last entry is 99998, so index and text agree throughout and 99999 has no entry.
        for (int n = 0; n < 99999; ++n) t.push_back(std::to_string(n));
        return t;
    }();
    return texts;
}

const std::vector<std::string>& Constants::NumberString2Digit() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        t.reserve(60);
        // The format pads with a zero to two digits: 7 becomes "07" and 42 stays "42".
        for (int n = 0; n < 60; ++n) t.push_back(fmt::format("{:02}", n));
        return t;
    }();
    return texts;
}

const char* Constants::NumberText(int v, const char* fallback) {
    // The upper limit is the last index of the table and must change together with the loop bound
    // in NumberString1Digit, or the lookup would run past the end. 99998 gives its own text; 99999
    // and -1 give the fallback.
    if (v < 0 || v > 99998) return fallback;
    // The pointer remains usable after the return because the table is static and const. A
    // fallback is handed back as passed, so its lifetime is the caller's concern.
    return NumberString1Digit()[static_cast<size_t>(v)].c_str();
}
