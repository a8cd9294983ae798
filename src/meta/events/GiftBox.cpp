/*
 * Plays a gift box's opening as a chain of skeleton animations, then runs the reward callback and
 * destroys the box. Place makes and fills in the box, Start begins the first animation, and from
 * there track callbacks and one coroutine move it along. Where the template, skeleton, look or
 * track entry is missing, the callback runs at once instead.
 */
#include "meta/events/GiftBox.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "engine/animation/TrackEntry.h"
#include "engine/audio/Audio.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/util/ResourceTemplate.h"
#include "ui/kit/ScreenParts.h"

namespace events {

namespace {

constexpr std::array<const char*, 3> kLooks = {"Box", "T", "old"};

}  // namespace

std::string OpenGiftEvent::AnimationOf(const char* step, int typeGift) {
    // The empty name for an unknown look is what Start and Play test for, and the check keeps
    // typeGift from indexing outside kLooks.
    if (typeGift < 0 || typeGift >= static_cast<int>(kLooks.size())) return {};
    return std::string(step) + "_" + kLooks[static_cast<size_t>(typeGift)];
}

OpenGiftEvent* OpenGiftEvent::Place(engine::GameObject* parent, int typeGift,
                                    std::function<void()> onOpened) {
    engine::GameObject* made = parent ? BrackwynGames::Util::InstantiateTemplate(kTemplate, parent) : nullptr;
    auto* box = made ? made->GetComponent<OpenGiftEvent>() : nullptr;
    if (!box) {
        // Without its template the reward shows at once.
        if (made) engine::Destroy(made);
        if (onOpened) onOpened();
        return nullptr;
    }
    // Both must be set before Start runs, which picks the animations by typeGift and may go
    // straight to Opened.
    box->typeGift = typeGift;
    box->onOpened = std::move(onOpened);
    return box;
}

void OpenGiftEvent::Fields(engine::FieldVisitor& f) {
    f("typeGift", typeGift);
    f("skeletonGift", skeletonGift);
    f("_EffEvent", _EffEvent);
}

void OpenGiftEvent::Start() {
    // A box without its skeleton, or of an unknown look, shows the reward at once.
    if (!skeletonGift || !skeletonGift->valid() || AnimationOf("start", typeGift).empty()) return Opened();
    Play("start", true);
}

void OpenGiftEvent::Play(const char* step, bool loop) {
    engine::SkeletonGraphic* skeleton = skeletonGift.Get();
    const std::string name = AnimationOf(step, typeGift);
    if (!skeleton || name.empty()) return;
    // An animation already playing on the track is not set again.
    if (skeleton->CurrentAnimationName() == name) return;
    engine::TrackEntry* entry = skeleton->SetAnimation(name, loop);
    // Without a track entry no completion would come to move the box along, so it opens here.
    if (!entry) return Opened();
    entry->onComplete.Add([this](engine::TrackEntry& done) { OnComplete(done); }, this);
    entry->onEvent.Add(
        [this](engine::TrackEntry&, const engine::Event& e) {
            if (e.name() == "attack") Burst();
        },
        this);
}

void OpenGiftEvent::OnComplete(engine::TrackEntry& entry) {
    const std::string& name = entry.animation().name;
    // The start animation loops and can complete more than once; idling_ lets only the first
    // completion begin the idle and its timer. Completions of the idle match neither branch.
    if (name == AnimationOf("start", typeGift) && !idling_) {
        idling_ = true;
        Play("idle", true);
        StartCoroutine(OpenAfterIdle());
    } else if (name == AnimationOf("attack", typeGift)) {
        Opened();
    }
}

engine::Routine OpenGiftEvent::OpenAfterIdle() {
    co_await engine::WaitForSeconds{kIdleSeconds};
    Play("attack", false);
}

void OpenGiftEvent::Burst() {
    auto& audio = engine::Engine::Current().Module<engine::Audio>();
    audio.PlayGroup("UISFX", "breakoutSummon", 1, kSoundDelay);
    audio.PlayGroup("UISFX", "lightSummonFly", 1, kSoundDelay);
    engine::GameObject* effect = _EffEvent ? engine::Engine::Current().Instantiate(_EffEvent.Get()) : nullptr;
    ravude::ui::PlaceAt(effect, gameObject());
    if (effect) effect->transform()->SetSiblingIndex(1);
}

void OpenGiftEvent::Opened() {
    // Several paths lead here. The flag is set before the callback runs, so even a call made from
    // inside it cannot show the reward twice.
    if (opened_) return;
    opened_ = true;
    if (onOpened) onOpened();
    engine::Destroy(gameObject());
}

}  // namespace events

ENGINE_COMPONENT(events::OpenGiftEvent);
