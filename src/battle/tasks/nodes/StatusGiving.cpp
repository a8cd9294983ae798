/*
 * Stateless helpers that turn a node's list of template references into calls on a status engine
 * or a duration scaling, and that pick the actors near a caster. Empty references are skipped
 * throughout, so a list with gaps can be passed as it is.
 */
#include "battle/tasks/nodes/StatusGiving.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/TemplateScaling.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Framework::Tasks {

void StatusGiving::Give(Character::IStatusEngine* engine, engine::GameObject* source, int sourceId,
                        const std::vector<engine::Ref<engine::GameObject>>& statuses) {
    if (!engine) return;
    std::vector<engine::GameObject*> templates;
    templates.reserve(statuses.size());
    for (const auto& s : statuses)
        if (s) templates.push_back(s.Get());
    // Reached even when no template is left, in which case the engine gets an empty list.
    engine->AddStatuses(source, sourceId, templates);
}

void StatusGiving::ScaleDurations(const std::vector<engine::Ref<engine::GameObject>>& statuses,
                                  float percentage, Skills::TemplateScaling& scaling, const void* source) {
    for (const auto& ref : statuses) {
        engine::GameObject* tmpl = ref.Get();
        auto* status = tmpl ? tmpl->GetInterface<Status::BaseStatus>() : nullptr;
        if (!status) continue;
        // Both lambdas hold the bare status pointer, so the template must stay alive for as long
        // as scaling may call them.
        scaling.Scale(
            status, 0, source, percentage, [status] { return status->Duration(); },
            [status](float v) { status->SetDuration(v); });
    }
}

Character::ActorList StatusGiving::ActorsAround(Character::Actor* caster, const Around& filter) {
    Character::ActorList out;
    if (!caster) return out;
    const Character::ActorList listed =
        filter.enemies ? caster->TargetFinder()->InSightEnemy() : caster->TargetFinder()->InSightAllies();
    const engine::Vector3 at = caster->CachedTransform()->position();
    for (size_t i = listed.size(); i-- > 0;) {
        Character::Actor* a = listed[i].Get();
        if (!a) continue;
        // Squares are compared to spare a root, and the edge counts as inside: with radius 3, a
        // distance of 3 gives 9 > 9 and stays, while 3.1 gives 9.61 and is dropped.
        if ((a->CachedTransform()->position() - at).SqrMagnitude() > filter.radius * filter.radius) continue;
        if (filter.usingTag && a->gameObject()->tag() != filter.tag) continue;
        out.push_back(a);
    }
    return out;
}

}  // namespace Framework::Tasks
