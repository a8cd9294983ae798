#pragma once
// Base of the scene-wide services: T::Instance() is the registered instance of T, or the first one
// found in the scene. A derived class that has its own Awake or OnDestroy calls this one's first.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/util/ISceneSingleton.h"
#include "framework/util/SceneSingletonRegistry.h"

namespace BrackwynGames::Util {

template <class T>
class SceneSingleton : public engine::Behaviour, public ISceneSingleton {
public:
    static T* Instance() { return SceneSingletonRegistry<T>::GetSingleton(true, true); }
    static T* DoesInstanceExist() { return SceneSingletonRegistry<T>::GetSingleton(false, false); }
    static void ActivateSingletonInstance() { SceneSingletonRegistry<T>::GetSingleton(true, true); }
    static void SetSingletonAutoCreate(engine::GameObject* autoCreatePrefab) {
        SceneSingletonRegistry<T>::_autoCreatePrefab = autoCreatePrefab;
    }
    static void SetSingletonType(const std::type_info& type) { SceneSingletonRegistry<T>::_myType = &type; }

    bool isSingletonObject() const override { return true; }

protected:
    void Awake() override {
        if (isSingletonObject()) SceneSingletonRegistry<T>::_Awake(static_cast<T*>(this));
    }
    void OnDestroy() override {
        if (isSingletonObject()) SceneSingletonRegistry<T>::_Destroy();
    }
};

}  // namespace BrackwynGames::Util
