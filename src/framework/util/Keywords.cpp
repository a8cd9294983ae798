#include "framework/util/Keywords.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "framework/util/LocalizationKeys.h"
#include "framework/util/ResourcePath.h"

namespace BrackwynGames::Inspector {

namespace {

// The cache refers to an asset of the running engine and reads none once that engine is gone.
KeywordsConfig* LoadCached(engine::Ref<KeywordsConfig>& cache, const char* path) {
    if (KeywordsConfig* live = cache.Get()) return live;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return nullptr;
    cache = dynamic_cast<KeywordsConfig*>(e->resources().Load(Util::ResourcePath::ToContent(path)));
    return cache.Get();
}

engine::Ref<KeywordsConfig> g_keywords;
engine::Ref<KeywordsConfig> g_localizationKeys;

}  // namespace

KeywordsConfig* Keywords::Config() {
    return LoadCached(g_keywords, kConfigPath);
}

}  // namespace BrackwynGames::Inspector

BrackwynGames::Inspector::KeywordsConfig* LocalizationKeys::Config() {
    return BrackwynGames::Inspector::LoadCached(BrackwynGames::Inspector::g_localizationKeys, kConfigPath);
}

ENGINE_ASSET(BrackwynGames::Inspector::KeywordsConfig);
