/*
 * Drives a skeleton figure from two stored heading values, Run and UpandDown. PlayerMove and
 * checkPosMoveY only store them; Update acts on them each frame, setting the facing, the animation
 * and the body's velocity through SetPlayerRun, SetAnim and checkUpdown. A heading therefore lasts
 * until another is stored or Idle resets Run.
 */
#include "ui/hubmap/HeroMapExtension.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "ui/hubmap/HubMapRules.h"

void HeroMapExtension::Fields(engine::FieldVisitor& f) {
    f("SkeletonPlayer", SkeletonPlayer);
    f("rigi", rigi);
    f("speed", speed);
    f("Run", Run);
    f("UpandDown", UpandDown);
}

void HeroMapExtension::SetSkeletonPlayer(int idHr) {
    engine::SkeletonAnimation* anim = SkeletonPlayer.Get();
    if (!anim) return;
    auto* data = gameObject()->engine().resources().Load<engine::SkeletonData>(
        BrackwynGames::Util::ResourcePath::ToContent("SkeletonHero/" + std::to_string(idHr)));
    // Nothing has been changed yet at this point, so without skeleton data the figure keeps its
    // present look.
    if (!data) return;
    const auto hero = DataController::Get().GetHeroByID(idHr);
    // A hero that is not found counts as quality 0 and wears "set 1"; a quality other than 0 or 1
    // gets "set 3".
    const int quality = hero ? hero->quality : 0;
    anim->SetSkeletonData(data);
    anim->SetSkin(quality == 0 ? "set 1" : quality == 1 ? "set 2" : "set 3");
    // The id doubles as a flag: 0 means not subscribed yet, so changing the hero again adds no
    // second callback.
    if (listener_ == 0)
        listener_ = anim->state().onComplete.Add(
            [this](engine::TrackEntry& entry) { AnimationComplete(entry); }, this);
}

void HeroMapExtension::OnDestroy() {
    if (engine::SkeletonAnimation* anim = SkeletonPlayer.Get(); anim && listener_ != 0)
        anim->state().onComplete.Remove(listener_);
}

void HeroMapExtension::PlayerMove(engine::Vector2 vec) {
    const hub_map::Heading h = hub_map::HeadingOf(vec);
    Run = h.run;
    UpandDown = h.upAndDown;
}

void HeroMapExtension::checkPosMoveY(float posY) {
    UpandDown = posY > 0 ? 1 : posY < 0 ? -1 : 0;
}

void HeroMapExtension::Idle() {
    Run = -1;
    if (engine::Rigidbody2D* body = rigi.Get()) body->SetVelocity({0, 0});
    SetAnim("idle", true);
}

void HeroMapExtension::SetPlayerRun(int id) {
    SetAnim("run", true);
    checkUpdown(id);
}

void HeroMapExtension::SetAnim(const std::string& name, bool loop) {
    engine::SkeletonAnimation* anim = SkeletonPlayer.Get();
    if (!anim) return;
    const engine::TrackEntry* current = anim->GetCurrent(0);
    // Update asks for its animation every frame; restarting one that already plays would hold it
    // at its beginning.
    if (current && current->animation().name == name) return;
    anim->SetAnimation(0, name, loop);
}

void HeroMapExtension::checkUpdown(int a) {
    engine::Rigidbody2D* body = rigi.Get();
    if (!body) return;
    body->SetVelocity(hub_map::Velocity(a, UpandDown, speed, body->velocity()));
}

void HeroMapExtension::AnimationComplete(engine::TrackEntry& entry) {
    if (entry.animation().name != "run") Idle();
}

void HeroMapExtension::Update() {
    engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    const engine::Vector2 clamped = hub_map::Clamp({p.x, p.y}, hub_map::kWalkerClamp);
    // Lower on the screen is nearer: the depth follows the height before the clamp.
    t->SetPosition({clamped.x, clamped.y, p.y});
    // The skeleton faces left at a horizontal scale of 1.
    engine::Transform* figure = SkeletonPlayer ? SkeletonPlayer->transform() : t;
    const engine::Vector3 s = figure->localScale();
    switch (Run) {
        case 0:
            // Taking the absolute value first keeps the facing stable however often this runs, and
            // leaves the figure's size as it is.
            figure->SetLocalScale({std::abs(s.x), s.y, s.z});
            // Run and the id passed here number the sides the other way round: Run 0 is left, and
            // id 1 gives the leftward velocity.
            SetPlayerRun(1);
            break;
        case 1:
            figure->SetLocalScale({-std::abs(s.x), s.y, s.z});
            SetPlayerRun(0);
            break;
        case 2:
            SetPlayerRun(2);
            break;
        default:
            Idle();
            break;
    }
}

ENGINE_COMPONENT(HeroMapExtension);
