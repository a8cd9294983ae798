/*
 * Creates tweens, advances them once a frame and finds them again by id, target or tag. Each
 * factory fills a core from Make and lists it in incoming_ and byId_, mostly through Register.
 * AfterUpdate moves incoming_ into active_, seeks every running top-level core forward, and lets
 * Sweep drop the ended ones and those a sequence has taken over. The two lists own the cores,
 * while byId_ holds weak pointers and still reaches sequence children after they have left the
 * lists.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// Quaternion::Euler of large angles loses precision in float: turn them into -360..360 first.
Vector3 WrapAngles(Vector3 e) {
    // fmod keeps the sign: 450 becomes 90 and -450 becomes -90.
    auto wrap = [](float a) { return static_cast<float>(std::fmod(static_cast<double>(a), 360.0)); };
    return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

// NaN, infinite, negative and zero durations all become 0, so no core registered here carries a
// length that time arithmetic cannot handle.
float SaneDuration(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

}  // namespace

Tweens::Tweens(Engine& engine) : engine_(engine) {}

Tweens::~Tweens() {
    // Remaining cores are released without being finished, and their captured state goes with
    // them.
    for (auto& c : active_) c->Release();
    for (auto& c : incoming_) c->Release();
}

Tweens& Tweens::Current() {
    return Engine::Current().Module<Tweens>();
}

// Ids count up from 1 and are not handed out again, so a smaller id means an older tween; Snapshot
// sorts by that. The core is in no list yet: a caller that fails to register it loses it when the
// last shared pointer goes.
template <class Core>
std::shared_ptr<Core> Tweens::Make() {
    auto core = std::make_shared<Core>();
    core->id = nextId_++;
    core->module = this;
    return core;
}

// New cores go to incoming_ and not to active_, because a callback may create a tween while
// AfterUpdate is walking active_.
Tween Tweens::Register(const std::shared_ptr<detail::TweenCore>& core, float duration) {
    core->duration = SaneDuration(duration);
    incoming_.push_back(core);
    byId_[core->id] = core;
    return Tween(core);
}

// type_identity_t keeps get and set out of deduction, so T comes from `to` alone and plain lambdas
// convert to std::function. The end value is stored as given, since Capture works out the real one
// when the first cycle begins and by then the tween may have been made relative.
template <Tweenable T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    auto core = Make<detail::ValueTween<T>>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->given = to;
    if (!core->get) Log::Warning("tween {}: no getter, it starts from the default value", core->id);
    return Register(core, duration);
}

// With no getter set, Capture leaves `from` as it is stored here.
template <Tweenable T>
Tween Tweens::Between(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
    auto core = Make<detail::ValueTween<T>>();
    core->from = from;
    core->given = to;
    core->set = std::move(onValue);
    return Register(core, duration);
}

// The templates are defined in this source file only, so other files link against these
// instantiations. A type added to Tweenable needs its own line below as well.
#define RAVUDE_TWEEN_VALUE_TYPE(T)                                                        \
    template Tween Tweens::To<T>(std::type_identity_t<std::function<T()>>,                \
                                 std::type_identity_t<std::function<void(T)>>, T, float); \
    template Tween Tweens::Between<T>(T, T, float, std::type_identity_t<std::function<void(T)>>);
RAVUDE_TWEEN_VALUE_TYPE(float)
RAVUDE_TWEEN_VALUE_TYPE(int)
RAVUDE_TWEEN_VALUE_TYPE(Vector2)
RAVUDE_TWEEN_VALUE_TYPE(Vector3)
RAVUDE_TWEEN_VALUE_TYPE(Color)
#undef RAVUDE_TWEEN_VALUE_TYPE

Tween Tweens::After(float seconds, std::function<void()> call) {
    auto core = Make<detail::ValueTween<float>>();  // a value tween with nothing to write
    // The wait is the tween's duration and the call its completion callback, so a zero, negative
    // or non-finite wait counts as 0 seconds.
    core->onDone = std::move(call);
    core->ease = Ease::Linear;
    return Register(core, seconds);
}

// Common base of the transform tweens; `what` only names the kind in the warning. Without a
// transform the tween gets no setter, no target and a duration of 0, whatever was asked for.
Tween Tweens::Shortcut(Transform* transform, const char* what, std::function<Vector3()> get,
                       std::function<void(Vector3)> set, Vector3 to, float duration) {
    auto core = Make<detail::ValueTween<Vector3>>();
    if (!transform) {
        // Nothing to move: a tween that completes at once, so callers waiting for it go on.
        Log::Warning("tween {}: {} without a transform", core->id, what);
        core->ease = Ease::Linear;
        return Register(core, 0);
    }
    core->get = std::move(get);
    core->set = std::move(set);
    core->given = to;
    // The flag and the reference belong together: TargetLost reports a destroyed object only when
    // hasTarget is set. The getters and setters capture a raw transform pointer, so they depend on
    // this binding to stop being called once the transform is gone.
    core->hasTarget = true;
    core->target = transform;
    return Register(core, duration);
}

Tween Tweens::MoveTo(Transform* t, Vector3 to, float duration) {
    return Shortcut(
        t, "move", [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration);
}

Tween Tweens::LocalMoveTo(Transform* t, Vector3 to, float duration) {
    return Shortcut(
        t, "local move", [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to,
        duration);
}

Tween Tweens::ScaleTo(Transform* t, Vector3 to, float duration) {
    return Shortcut(
        t, "scale", [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration);
}

Tween Tweens::ScaleTo(Transform* t, float uniform, float duration) {
    return ScaleTo(t, Vector3{uniform, uniform, uniform}, duration);
}

// Angles are wrapped only when written, so the interpolation itself runs over the full numbers.
// Going from 0 to 720, progress 0.625 gives 450, which is written as 90.
Tween Tweens::RotateTo(Transform* t, Vector3 euler, float duration) {
    return Shortcut(
        t, "rotation", [t] { return t->eulerAngles(); },
        [t](Vector3 v) { t->SetRotation(Quaternion::Euler(WrapAngles(v))); }, euler, duration);
}

Tween Tweens::LocalRotateTo(Transform* t, Vector3 euler, float duration) {
    return Shortcut(
        t, "local rotation", [t] { return t->localEulerAngles(); },
        [t](Vector3 v) { t->SetLocalRotation(Quaternion::Euler(WrapAngles(v))); }, euler, duration);
}

// Single axes: a float tween of one coordinate, the others left as they are at every update.
#define RAVUDE_TWEEN_AXIS(Name, Read, Write, axis, what)                        \
    Tween Tweens::Name(Transform* t, float value, float duration) {             \
        if (!t) return Shortcut(nullptr, what, nullptr, nullptr, {}, duration); \
        Tween tw = To<float>([t] { return t->Read().axis; },                    \
                             [t](float v) {                                     \
                                 Vector3 p = t->Read();                         \
                                 p.axis = v;                                    \
                                 t->Write(p);                                   \
                             },                                                 \
                             value, duration);                                  \
        tw.Bind(t);                                                             \
        return tw;                                                              \
    }
// As the setter reads the whole vector afresh, an x move and a y move can run on one transform at
// the same time without undoing each other.
RAVUDE_TWEEN_AXIS(MoveXTo, position, SetPosition, x, "x move")
RAVUDE_TWEEN_AXIS(MoveYTo, position, SetPosition, y, "y move")
RAVUDE_TWEEN_AXIS(LocalMoveXTo, localPosition, SetLocalPosition, x, "local x move")
RAVUDE_TWEEN_AXIS(LocalMoveYTo, localPosition, SetLocalPosition, y, "local y move")
RAVUDE_TWEEN_AXIS(ScaleYTo, localScale, SetLocalScale, y, "y scale")
#undef RAVUDE_TWEEN_AXIS

Tween Tweens::FollowPath(Transform* t, std::vector<Vector3> points, float duration, PathKind kind) {
    // A null transform is passed on purpose even when only the points are missing: it selects the
    // branch that warns and completes at once. An empty path would otherwise sample as the origin.
    if (!t || points.empty()) return Shortcut(nullptr, "path move (or no points)", nullptr, nullptr, {}, 0);
    auto core = Make<detail::PathTween>();
    core->transform = t;
    core->points = std::move(points);
    core->kind = kind;
    core->hasTarget = true;
    core->target = t;
    return Register(core, duration);
}

// A non-null shake selects the shake and leaves punch, vibrato and elasticity unread; a null one
// selects the punch.
Tween Tweens::Offset(Transform* t, bool scale, const ShakeShape* shake, Vector3 punch, int vibrato,
                     float elasticity, float duration) {
    if (!t) return Shortcut(nullptr, shake ? "shake" : "punch", nullptr, nullptr, {}, 0);
    auto core = Make<detail::OffsetTween>();
    core->transform = t;
    core->channel =
        scale ? detail::OffsetTween::Channel::LocalScale : detail::OffsetTween::Channel::LocalPosition;
    core->hasTarget = true;
    core->target = t;
    if (shake) {
        core->motion = detail::OffsetTween::Motion::Shake;
        // Copied by value, since the callers pass the address of a local.
        core->shake = *shake;
    } else {
        core->motion = detail::OffsetTween::Motion::Punch;
        core->punch = punch;
        core->vibrato = vibrato;
        core->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    }
    return Register(core, duration);
}

namespace {
ShakeShape Shape(Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    ShakeShape shape;
    shape.strength = strength;
    shape.vibrato = vibrato;
    shape.randomness = randomness;
    shape.fadeOut = fadeOut;
    return shape;
}
}  // namespace

Tween Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    ShakeShape shape = Shape(strength, vibrato, randomness, fadeOut);
    return Offset(t, false, &shape, {}, 0, 0, duration);
}

Tween Tweens::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    ShakeShape shape = Shape(strength, vibrato, randomness, fadeOut);
    return Offset(t, true, &shape, {}, 0, 0, duration);
}

Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Offset(t, false, nullptr, punch, vibrato, elasticity, duration);
}

Tween Tweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Offset(t, true, nullptr, punch, vibrato, elasticity, duration);
}

// Listed by hand instead of through Register, which would set a duration and return a Tween
// handle.
Sequence Tweens::NewSequence() {
    auto core = Make<detail::SequenceCore>();
    incoming_.push_back(core);
    byId_[core->id] = core;
    return Sequence(core);
}

// Between its end and the next Sweep a tween still has an entry here. The Alive test hides it, so
// an ended id is not found even in that gap.
Tween Tweens::Find(int id) const {
    auto it = byId_.find(id);
    if (it == byId_.end()) return {};
    auto core = it->second.lock();
    if (!core || !core->Alive()) return {};
    return Tween(core);
}

bool Tweens::IsActive(int id) const {
    return Find(id).IsActive();
}

bool Tweens::Kill(int id) {
    Tween t = Find(id);
    if (!t.IsActive()) return false;
    t.Kill();
    return true;
}

bool Tweens::Finish(int id) {
    Tween t = Find(id);
    if (!t.IsActive()) return false;
    t.Finish();
    return true;
}

// The match goes one way: a game object matches tweens bound to its components, but a component
// does not match a tween bound to its game object. A destroyed target matches nothing.
bool Tweens::Matches(const detail::TweenCore& core, Object* target) const {
    if (!core.hasTarget || !target) return false;
    Object* bound = core.target.Get();
    if (!bound) return false;
    if (bound == target) return true;
    if (auto* c = dynamic_cast<Component*>(bound)) return c->gameObject() == target;
    return false;
}

// Finishing a tween runs callbacks that may add to byId_ and invalidate its iterators, so the
// callers loop over this copy, which also keeps each core alive. Sorting by id gives creation
// order, which the hash map does not. Tweens made by those callbacks are not in the copy and are
// left running.
std::vector<std::shared_ptr<detail::TweenCore>> Tweens::Snapshot() const {
    std::vector<std::shared_ptr<detail::TweenCore>> all;
    all.reserve(byId_.size());
    for (auto& [id, weak] : byId_)
        if (auto core = weak.lock(); core && core->Alive()) all.push_back(core);
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a->id < b->id; });
    return all;
}

int Tweens::KillTarget(Object* target, bool finish) {
    if (!target) return 0;
    int n = 0;
    for (auto& core : Snapshot()) {
        // Alive is asked again because an earlier step of this loop may have ended this one, as
        // when its sequence was killed; it is then neither touched nor counted.
        if (!core->Alive() || !Matches(*core, target)) continue;
        ++n;
        if (finish)
            core->FinishNow();
        else
            core->Kill();
    }
    return n;
}

int Tweens::KillTag(const std::string& tag, bool finish) {
    int n = 0;
    for (auto& core : Snapshot()) {
        if (!core->Alive() || core->tag != tag) continue;
        ++n;
        if (finish)
            core->FinishNow();
        else
            core->Kill();
    }
    return n;
}

// Nothing is erased here; ended cores stay listed until the next Sweep. Sequence children no
// longer in the lists are ended by their sequence's own Kill.
void Tweens::KillAll() {
    for (auto& c : active_) c->Kill();
    for (auto& c : incoming_) c->Kill();
}

// A child may still be listed until the next Sweep, hence the parent test. Paused tweens count
// too.
int Tweens::ActiveCount() const {
    int n = 0;
    for (auto& c : active_)
        if (!c->parent && !c->ended) ++n;
    for (auto& c : incoming_)
        if (!c->parent && !c->ended) ++n;
    return n;
}

void Tweens::AfterUpdate() {
    // Merged before the loop, so tweens made earlier in the frame already move in this pass.
    for (auto& c : incoming_) active_.push_back(std::move(c));
    incoming_.clear();
    const TimeState& time = engine_.timeState();
    // New tweens go to incoming_, so this list stays as it is while callbacks run.
    for (size_t i = 0; i < active_.size(); ++i) {
        std::shared_ptr<detail::TweenCore> core = active_[i];  // alive through its own callbacks
        // Read for each core at its turn, so a callback that kills, pauses or adopts a later tween
        // takes effect in this same pass.
        if (core->ended || core->parent || core->paused) continue;
        double dt = core->unscaled ? time.unscaledDeltaTime : time.deltaTime;
        core->SeekTo(core->position + dt);
    }
    Sweep();
}

void Tweens::Sweep() {
    bool removed = false;
    auto drop = [&](std::vector<std::shared_ptr<detail::TweenCore>>& list) {
        auto keep =
            std::remove_if(list.begin(), list.end(), [&](const std::shared_ptr<detail::TweenCore>& c) {
                // Tested before `ended`, so a child is not released here even if it has ended: its
                // sequence may still seek it.
                if (c->parent) return true;  // now played by its sequence
                if (!c->ended) return false;
                removed = true;
                c->Release();
                return true;
            });
        list.erase(keep, list.end());
    };
    drop(active_);
    drop(incoming_);
    // Adopted children alone do not set removed, and their ids must stay findable. After a real
    // removal the whole table is walked; Alive also looks at the parents, so children of an ended
    // sequence lose their entries along with it.
    if (!removed) return;
    for (auto it = byId_.begin(); it != byId_.end();) {
        auto core = it->second.lock();
        if (!core || !core->Alive())
            it = byId_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
