#pragma once
// The tweening facility: an engine module that runs tweens once a frame, between Update and
// LateUpdate (engine.Module<Tweens>() or Tweens::Current()). A tween changes a value from where it is
// at its start to an end value over a duration, shaped by an ease, after an optional delay, once,
// several times or without end; its callbacks run inside the tween pass.
//
// Time: a tween made before the pass of a frame moves by that frame's time in that pass, so a 1 s tween
// made in Update lands on its end value, exactly, in the 60th headless frame. A tween made inside the
// pass (from a callback) first moves in the next frame's pass. Scaled tweens stand still at time scale
// 0; unscaled ones (Tween::Unscaled) do not.
//
// Lifetime: every tween belongs to the module and is dropped when it completes or is killed; Tween
// handles and integer ids observe it. A tween bound to an object (Tween::Bind; the transform shortcuts
// bind their transform) ends quietly once that object is destroyed: no setter or callback runs again.
// Tweens are not tied to scenes: an unbound tween outlives a scene change.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Transform;

class Tweens : public EngineModule {
public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The module of the current engine.
    static Tweens& Current();

    // The kind Ease::Default stands for (out-quad unless changed).
    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease kind) { defaultEase_ = kind == Ease::Default ? Ease::OutQuad : kind; }

    // --- Value tweens (float, int, Vector2, Vector3, Color).
    // From get() at the start to `to`, writing through set on every update.
    template <Tweenable T>
    Tween To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
             T to, float duration);
    // From `from` to `to`, handing every value to onValue.
    template <Tweenable T>
    Tween Between(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue);

    // A delayed call: waits `seconds` (scaled unless made unscaled) and then calls. Its id kills it
    // before it calls; Finish calls at once.
    Tween After(float seconds, std::function<void()> call);

    // --- Shortcuts on a transform (bound to it). World and local moves, single axes, scale, rotation
    // to Euler angles (the angles are interpolated as numbers: 720 is two whole turns).
    Tween MoveTo(Transform* transform, Vector3 to, float duration);
    Tween MoveXTo(Transform* transform, float x, float duration);
    Tween MoveYTo(Transform* transform, float y, float duration);
    Tween LocalMoveTo(Transform* transform, Vector3 to, float duration);
    Tween LocalMoveXTo(Transform* transform, float x, float duration);
    Tween LocalMoveYTo(Transform* transform, float y, float duration);
    Tween ScaleTo(Transform* transform, Vector3 to, float duration);
    Tween ScaleTo(Transform* transform, float uniform, float duration);
    Tween ScaleYTo(Transform* transform, float y, float duration);
    Tween RotateTo(Transform* transform, Vector3 eulerDegrees, float duration);
    Tween LocalRotateTo(Transform* transform, Vector3 eulerDegrees, float duration);
    // World position along a path of points (see TweenPath for the two kinds). By speed, the distance
    // is the path's length.
    Tween FollowPath(Transform* transform, std::vector<Vector3> points, float duration,
                     PathKind kind = PathKind::Linear);
    // Shakes the local position (or scale) around its start value; randomness in degrees (0..180).
    Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
    Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
    // Throws the local position (or scale) by `punch` and lets it swing back to rest, `vibrato` times;
    // elasticity 0..1 is how far it swings past rest.
    Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                        float elasticity = 1);
    Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                     float elasticity = 1);

    // An empty sequence (see Sequence).
    Sequence NewSequence();

    // --- Control by id, target and tag. Ids of ended tweens are simply not found.
    Tween Find(int id) const;
    bool IsActive(int id) const;
    bool Kill(int id);    // true when a tween was killed
    bool Finish(int id);  // true when a tween was finished
    // Every tween bound to target; a game object also matches the tweens bound to its components.
    // Finishes them instead when `finish`. Returns how many.
    int KillTarget(Object* target, bool finish = false);
    int KillTag(const std::string& tag, bool finish = false);
    void KillAll();
    // Tweens running or waiting, sequence children not counted.
    int ActiveCount() const;

    void AfterUpdate() override;

private:
    friend class Tween;
    friend class Sequence;
    template <class Core>
    std::shared_ptr<Core> Make();
    Tween Register(const std::shared_ptr<detail::TweenCore>& core, float duration);
    Tween Shortcut(Transform* transform, const char* what, std::function<Vector3()> get,
                   std::function<void(Vector3)> set, Vector3 to, float duration);
    // A shake (shake given) or a punch of the local position or scale.
    Tween Offset(Transform* transform, bool scale, const ShakeShape* shake, Vector3 punch, int vibrato,
                 float elasticity, float duration);
    bool Matches(const detail::TweenCore& core, Object* target) const;
    std::vector<std::shared_ptr<detail::TweenCore>> Snapshot() const;
    void Sweep();

    Engine& engine_;
    Ease defaultEase_ = Ease::OutQuad;
    int nextId_ = 1;
    std::vector<std::shared_ptr<detail::TweenCore>> active_;    // top-level tweens, oldest first
    std::vector<std::shared_ptr<detail::TweenCore>> incoming_;  // made since the last pass began
    std::unordered_map<int, std::weak_ptr<detail::TweenCore>> byId_;
};

}  // namespace engine
