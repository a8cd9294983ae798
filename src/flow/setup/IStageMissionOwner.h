#pragma once
// IStageMissionOwner: what a stage mission slot (MissionGamePlayController) and the mission panel
// (UIMissionChallenge) ask of the battle that keeps the slots' states, so neither knows its type.
class IStageMissionOwner {
public:
    virtual ~IStageMissionOwner() = default;
    // Seconds the battle's clock has run.
    virtual float BattleSeconds() const = 0;
    // Slot idPos (mission kind idMission) is completed, or not (again), with its progress number.
    virtual void OnMissionCompleted(int idMission, int idPos, int cnt) = 0;
    virtual void OnMissionFailed(int idMission, int idPos, int cnt) = 0;
    // Slot idPos starts completed (a report can only fail it).
    virtual void checkCompleteMission(int idPos) = 0;
    // Slot idPos follows the leader's health, which must stay at `percent` or above.
    virtual void checkHealthLeader(int percent, int idPos) = 0;
    // What the panel shows: the stage whose missions run, and each slot's state and progress number.
    virtual int MissionStage() const = 0;
    virtual bool MissionDone(int idPos) const = 0;
    virtual int MissionProgress(int idPos) const = 0;
};
