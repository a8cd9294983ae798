#pragma once
// IWaveSpawnerOwner: what the campaign wave spawner asks of the battle controller that runs it, so the
// spawner does not know the controller's type.
class IWaveSpawnerOwner {
public:
    virtual ~IWaveSpawnerOwner() = default;
    // True once the battle is won or lost.
    virtual bool Decided() const = 0;
    // A monster met for the first time: the battle pauses under its card.
    virtual void ShowNewMonster(int idMonster) = 0;
    // A wave is cleared and the team moves on: the heroes leave their fights.
    virtual void StopPlayerCom() = 0;
    // The last wave's last enemy fell: the battle is won (unless already decided).
    virtual void OnStageCleared() = 0;
    // The win's two beats, 4 s and 6 s after the last kill: the team cheers, then the win screen.
    virtual void MakeWinRavude() = 0;
    virtual void ShowUIWin() = 0;
    // The first battle's boss is placed: the fight freezes under the companion's dialogue.
    virtual void SpawnTalkingTut() = 0;
};
