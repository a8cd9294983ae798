#pragma once
// Per-type bookkeeping of the scene singletons: the registered instance, the count of live instances
// that went through their creation hook, and the one-off "AwakeSingleton" notice.
#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "framework/util/ISceneSingleton.h"
#include "framework/util/SceneMessage.h"
#include "framework/util/TypeName.h"

namespace BrackwynGames::Util {

template <class T>
class SceneSingletonRegistry {
public:
    // The registered instance when it still lives, else the first active candidate of the scene.
    // throwErrorIfNotFound is accepted for the callers' sake and changes nothing: a miss gives none.
    static T* GetSingleton(bool throwErrorIfNotFound, bool autoCreate) {
        if (T* live = _instance.Get()) return live;
        if (T* found = FindInScene()) {
            _AwakeSingleton(found);
            _instance = found;
            return found;
        }
        if (autoCreate && _autoCreatePrefab) {
            engine::Engine* e = engine::Engine::CurrentOrNull();
            if (!e) return nullptr;
            engine::GameObject* copy = e->Instantiate(_autoCreatePrefab.Get());
            copy->SetName(_autoCreatePrefab->name());
            copy->SetActive(true);
            T* made = FindInScene();
            if (!made) {
                engine::Log::Error("Auto created object does not have component {}",
                                   TypeName::Short(*_myType));
                return nullptr;
            }
            _AwakeSingleton(made);
            _instance = made;
            return made;
        }
        return nullptr;
    }

    static void _Awake(T* instance) {
        ++_GlobalInstanceCount;
        if (_GlobalInstanceCount < 2)
            _instance = instance;
        else
            engine::Log::Error("More than one instance of SceneSingleton {}", TypeName::Short(typeid(T)));
        _AwakeSingleton(instance);
    }

    static void _Destroy() {
        if (_GlobalInstanceCount < 1) return;
        --_GlobalInstanceCount;
        if (_GlobalInstanceCount == 0) {
            _awakeSingletonCalled = false;
            _instance = nullptr;
        }
    }

    static void _AwakeSingleton(T* instance) {
        if (_awakeSingletonCalled) return;
        _awakeSingletonCalled = true;
        if (instance) SceneMessage::Send(instance->gameObject(), "AwakeSingleton");
    }

    // Process-wide per type, as the services expect; references read none once their target is gone.
    static inline engine::Ref<T> _instance;
    static inline const std::type_info* _myType = &typeid(T);
    static inline engine::Ref<engine::GameObject> _autoCreatePrefab;
    static inline int _GlobalInstanceCount = 0;
    static inline bool _awakeSingletonCalled = false;

private:
    static T* FindInScene() {
        engine::Engine* e = engine::Engine::CurrentOrNull();
        if (!e) return nullptr;
        for (T* candidate : e->FindObjectsOfType<T>()) {
            if (*_myType != typeid(T) && typeid(*candidate) != *_myType) continue;
            if (candidate->isSingletonObject()) return candidate;
        }
        return nullptr;
    }
};

}  // namespace BrackwynGames::Util
