#pragma once
// Cells of a list made from a cell template: a copy of the template's object under the list, shown at the
// list's centre with scale 1 (a layout group then places it), and its component of the template's type.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/kit/ScreenParts.h"

namespace ravude::meta {

template <class T>
T* MakeCell(const engine::Ref<T>& cellTemplate, engine::GameObject* list) {
    const T* original = cellTemplate.Get();
    if (!original || !list) return nullptr;
    engine::GameObject* made =
        engine::Engine::Current().Instantiate(original->gameObject(), list->transform());
    ravude::ui::PlaceAt(made, list);
    return made->GetComponent<T>();
}

}  // namespace ravude::meta
