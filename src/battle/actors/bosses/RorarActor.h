#pragma once
// The Rorar boss. The stationary first-phase actor (_firstPhase) only runs RorarPhase1State. The
// fighting actor summons a fire and an ice minion at _summonHealthPercentage of its health and, at each
// later threshold (_buffHealthPercentageGap apart), recalls them: boss and minions turn invincible and
// stand still while the minions walk back to the boss, each one buffing it on arrival. A minion that
// has fallen counts as arrived (bringing no buff), so a recall always ends. When the boss dies its
// minions are put to death.
#include "battle/actors/Actor.h"
#include "battle/actors/bosses/MinionPrefab.h"
#include "engine/Ref.h"

namespace Framework::Character {

class RorarActor : public Actor {
public:
    static constexpr float RecallSpeed = 5;
    static constexpr int SummonSkillId = 3;

    bool FirstPhase() const { return _firstPhase; }
    Actor* FireMinion() const { return _fireMinion.Get(); }
    Actor* IceMinion() const { return _iceMinion.Get(); }
    float CurrentBuffHealthPercentage() const { return _currentBuffHealthPercentage; }
    bool SummonedMinions() const { return _summonMinions; }
    bool CallingBackMinions() const { return _callbackMinions; }
    bool BuffFire() const { return _buffFire; }
    bool BuffIce() const { return _buffIce; }

    void Initialize() override;
    // A pooled fighting Rorar spawned again forgets its minions and recalls (the next recall threshold
    // stays where it was, as Initialize leaves it).
    void Reset() override;
    // Spawns one minion beside the boss, in its team and bound; none when the template holds no Actor.
    Actor* Summon(const MinionPrefab& minion);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    void PutMinionsToDeath();
    void SummonMinions();
    void StartRecall();
    void StepRecall();
    // Marks the minion arrived when it stands on the boss (or has fallen); true when newly marked.
    bool Arrive(engine::Ref<Actor>& minion, bool& arrived, engine::GameObject* buff, engine::Vector3 at);
    static bool IsGone(const Actor* minion);

    bool _firstPhase = false;
    float _summonHealthPercentage = 0.5f;
    float _buffHealthPercentageGap = 0.08f;
    engine::Ref<engine::GameObject> _summonEffect;
    MinionPrefab _fireMinionPrefab;
    MinionPrefab _iceMinionPrefab;
    engine::Ref<engine::GameObject> _fireBuffStatus;
    engine::Ref<engine::GameObject> _iceBuffStatus;
    engine::Ref<engine::GameObject> _buffEffect;

    engine::Ref<Actor> _fireMinion;
    engine::Ref<Actor> _iceMinion;
    float _currentBuffHealthPercentage = 0.5f;
    bool _summonMinions = false;
    bool _callbackMinions = false;
    bool _buffFire = false;
    bool _buffIce = false;
};

}  // namespace Framework::Character
