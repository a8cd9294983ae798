#pragma once
// Base of a service that survives scene loads: the first instance created (or found) is the one.
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace BrackwynGames::Util {

template <class T>
class PersistentSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = instance_.Get()) return live;
        if (engine::Engine* e = engine::Engine::CurrentOrNull()) instance_ = e->FindObjectOfType<T>();
        return instance_.Get();
    }

protected:
    void Awake() override {
        gameObject()->DontDestroyOnLoad();
        if (!instance_) instance_ = static_cast<T*>(this);
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace BrackwynGames::Util
