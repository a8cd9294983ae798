/*
 * Plays the start banner as one coroutine that switches two objects on and off, looking each up
 * again after every wait because it may be gone by then.
 */
#include "flow/setup/RunReadyGo.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void RunReadyGo::Fields(engine::FieldVisitor& f) {
    f("Ready", Ready);
    f("Go", Go);
}

void RunReadyGo::StartRunReadyGo() {
    StartCoroutine(Play());
}

engine::Routine RunReadyGo::Play() {
    _playing = true;
    if (engine::GameObject* r = Ready.Get()) r->SetActive(true);
    if (engine::GameObject* g = Go.Get()) g->SetActive(false);
    co_await engine::WaitForSeconds{1.25f};
    if (engine::GameObject* g = Go.Get()) g->SetActive(true);
    co_await engine::WaitForSeconds{0.5f};
    // The ready banner is gone at the end of its rise.
    if (engine::GameObject* r = Ready.Get()) engine::Destroy(r);
    // The waits add up to 2 s (1.25 + 0.5 + 0.25): Ready is destroyed at 1.75 s, Go hidden at 2 s.
    co_await engine::WaitForSeconds{0.25f};
    if (engine::GameObject* g = Go.Get()) g->SetActive(false);
    _playing = false;
}

ENGINE_COMPONENT(RunReadyGo);
