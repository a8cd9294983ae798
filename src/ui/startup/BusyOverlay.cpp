/*
 * Makes the overlay from its template on Show and destroys it on Hide. The reference overlay_ is
 * the only state, and while it is set further Show calls do nothing. Calls are not counted, so one
 * Hide ends the overlay however many Shows came before.
 */
#include "ui/startup/BusyOverlay.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "framework/util/ResourcePath.h"

namespace ravude::ui {

void BusyOverlay::Show(engine::GameObject* under) {
    if (overlay_ || !under) return;
    engine::Engine& e = under->engine();
    const std::string path = BrackwynGames::Util::ResourcePath::ToContent(kTemplate);
    // The existence check needs the ".json" ending, while LoadTemplate takes the path without it.
    engine::GameObject* original =
        e.resources().Exists(path + ".json") ? e.resources().LoadTemplate(path) : nullptr;
    if (!original) {
        engine::Log::Warning("no \"{}\" overlay template", kTemplate);
        return;
    }
    engine::GameObject* made = e.Instantiate(original, under->transform());
    made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalScale({1, 1, 1});
    made->SetActive(true);
    overlay_ = made;
}

void BusyOverlay::Hide() {
    if (engine::GameObject* made = overlay_.Get()) made->engine().Destroy(made);
    // Cleared here so that Show can make a new overlay at once, whenever the destruction takes
    // effect.
    overlay_ = nullptr;
}

}  // namespace ravude::ui
