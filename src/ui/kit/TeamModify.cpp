/*
 * Makes the hero screen under a lobby's anchor and connects it to that lobby as its team owner.
 */
#include "ui/kit/TeamModify.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/util/ResourceTemplate.h"

namespace ravude::ui {

engine::GameObject* OpenTeamModify(engine::GameObject* anchor, const Owner<ITeamOwner>& owner) {
    engine::GameObject* made = BrackwynGames::Util::InstantiateTemplate(kHeroScreenTemplate, anchor);
    if (!made) return nullptr;
    ITeamScreen* screen = made->GetInterface<ITeamScreen>();
    if (!screen) {
        engine::Log::Warning("modify: '{}' holds no hero screen", kHeroScreenTemplate);
        // The instance already stands under the anchor, so it is destroyed before the caller is
        // told there is none.
        engine::Destroy(made);
        return nullptr;
    }
    screen->SetTeamOwner(owner, anchor);
    return made;
}

}  // namespace ravude::ui
