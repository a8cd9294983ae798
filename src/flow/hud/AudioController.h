#pragma once
// AudioController: the battle scene's own background music and the hero sound clips that animation and
// interface events play (the knight, bow and tank archetypes' attacks, skills, dashes, hurt sound and
// the knight's six voice lines, taken in turn). The music follows the player's music level and stays
// muted while a battle runs (the audio manager's stage music is the one heard then); every sound level
// above 0 plays the clips at that level, and 0 is silent. A clip with no sound file is silent, never an
// error.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/audio/Audio.h"

class AudioController : public engine::Behaviour {
public:
    // The sound rules: whether a clip plays at this level (and at what volume), and whether the music
    // source is muted.
    static bool SoundPlays(float level) { return level > 0; }
    static bool MusicMuted(float musicLevel, int isMS) { return musicLevel <= 0 || isMS != 0; }

    // Plays one clip at the sound level; false when it is silent (level 0 or no such clip).
    bool RunSound(const std::string& clip);
    void SetBGMusic();
    bool musicMuted() const { return _muted; }

    void SoundKnightAtk() { RunSound(KnightAtk); }
    void SoundKnightSpecialAtk() { RunSound(KnightSpecial); }
    void SoundKnightSkill1() { RunSound(KnightSkill1); }
    void SoundKnightSkill2() { RunSound(KnightSkill2); }
    void SoundKnightSkill3() { RunSound(KnightSkill3); }
    void SoundKnightBlink() { RunSound(KnightBlink); }
    void SoundKnightHurt() { RunSound(KnightHurt); }
    // The next knight voice line (six in turn, then the first again).
    void SoundVoiceKnight();
    void SoundBowAtk() { RunSound(BowAtk); }
    void SoundBowSkill1() { RunSound(BowSkill1); }
    void SoundBowSkill2() { RunSound(BowSkill2); }
    void SoundBowSkill3() { RunSound(BowSkill3); }
    void SoundBowBlink() { RunSound(BowBlink); }
    void SoundTankAtk() { RunSound(TankAtk); }
    void SoundTankSkill1() { RunSound(TankSkill1); }
    void SoundTankSkill2() { RunSound(TankSkill2); }
    void SoundTankSkill3() { RunSound(TankSkill3); }
    void SoundTankBlink() { RunSound(TankBlink); }

    std::string BGmusic;  // clip of the scene's music source; none plays when empty
    std::string KnightAtk, KnightSpecial, KnightSkill1, KnightSkill2, KnightSkill3, KnightBlink, KnightHurt;
    std::array<std::string, 6> VoiceK{};
    std::string BowAtk, BowSkill1, BowSkill2, BowSkill3, BowBlink;
    std::string TankAtk, TankSkill1, TankSkill2, TankSkill3, TankBlink;
    int soundKnight = 0;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Audio::VoiceId _music = 0;
    bool _muted = true;
};
