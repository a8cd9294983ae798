/*
 * Plays hero clips on request and keeps one music voice for the life of the component. The clip
 * methods go through RunSound, which reads the sound level at each call, so a changed setting
 * applies from the next clip. The music voice is started in Start, gets its volume in each Update
 * and is stopped in OnDestroy; an id of 0 in _music means there is none.
 */
#include "flow/hud/AudioController.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "game/profile/GameManager.h"

namespace {
// Gives null when no engine is current, so callers test the result before use.
engine::Audio* AudioOrNull() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return e ? &e->Module<engine::Audio>() : nullptr;
}
}  // namespace

bool AudioController::RunSound(const std::string& clip) {
    const float level = GameManager::Get().key_sound;
    // Checked before the audio module is fetched, so silence needs no engine.
    if (!SoundPlays(level) || clip.empty()) return false;
    engine::Audio* audio = AudioOrNull();
    return audio && audio->PlaySound(clip, level);
}

void AudioController::SoundVoiceKnight() {
    // The index is used before it is wrapped, so it must be in 0 to 5 on entry. The result of
    // RunSound is ignored: a silent line still uses its turn. After index 5, (5 + 1) % 6 returns
    // to 0.
    RunSound(VoiceK[static_cast<size_t>(soundKnight)]);
    soundKnight = (soundKnight + 1) % static_cast<int>(VoiceK.size());
}

void AudioController::SetBGMusic() {
    // Passes 0 for the battle state and changes the flag alone; the next Update works it out again
    // with isMS and sets the volume.
    _muted = MusicMuted(GameManager::Get().key_music, 0);
}

void AudioController::Start() {
    if (engine::Audio* audio = AudioOrNull(); audio && !BGmusic.empty())
        _music = audio->PlayVoice(BGmusic, 0, true);
}

void AudioController::Update() {
    // Muting sets the volume to 0 and leaves the voice in place, so nothing has to be restarted
    // when isMS returns to 0. With a level of 0.6, isMS = 1 gives 0 and isMS = 0 gives 0.6.
    _muted = MusicMuted(GameManager::Get().key_music, GameManager::Get().isMS);
    if (engine::Audio* audio = AudioOrNull(); audio && _music)
        audio->SetVoiceVolume(_music, _muted ? 0.f : GameManager::Get().key_music);
}

void AudioController::OnDestroy() {
    // The engine may already be gone at teardown; the id is cleared either way.
    if (engine::Audio* audio = AudioOrNull(); audio && _music) audio->StopVoice(_music);
    _music = 0;
}

void AudioController::Fields(engine::FieldVisitor& f) {
    f("BGmusic", BGmusic);
    f("KnightAtk", KnightAtk);
    f("KnightSpecial", KnightSpecial);
    f("KnightSkill1", KnightSkill1);
    f("KnightSkill2", KnightSkill2);
    f("KnightSkill3", KnightSkill3);
    f("KnightBlink", KnightBlink);
    f("KnightHurt", KnightHurt);
    // One name for each entry of VoiceK, in playing order; the loop runs to the array's size, so
    // both must grow together.
    static constexpr const char* kVoices[] = {"Voice1K", "Voice2K", "Voice3K",
                                              "Voice4K", "Voice5K", "Voice6K"};
    for (size_t i = 0; i < VoiceK.size(); ++i) f(kVoices[i], VoiceK[i]);
    f("BowAtk", BowAtk);
    f("BowSkill1", BowSkill1);
    f("BowSkill2", BowSkill2);
    f("BowSkill3", BowSkill3);
    f("BowBlink", BowBlink);
    f("TankAtk", TankAtk);
    f("TankSkill1", TankSkill1);
    f("TankSkill2", TankSkill2);
    f("TankSkill3", TankSkill3);
    f("TankBlink", TankBlink);
    f("soundKnight", soundKnight);
}

ENGINE_COMPONENT(AudioController);
ENGINE_METHOD(AudioController, SoundKnightAtk);
ENGINE_METHOD(AudioController, SoundKnightSpecialAtk);
ENGINE_METHOD(AudioController, SoundKnightSkill1);
ENGINE_METHOD(AudioController, SoundKnightSkill2);
ENGINE_METHOD(AudioController, SoundKnightSkill3);
ENGINE_METHOD(AudioController, SoundKnightBlink);
ENGINE_METHOD(AudioController, SoundKnightHurt);
ENGINE_METHOD(AudioController, SoundVoiceKnight);
ENGINE_METHOD(AudioController, SoundBowAtk);
ENGINE_METHOD(AudioController, SoundBowSkill1);
ENGINE_METHOD(AudioController, SoundBowSkill2);
ENGINE_METHOD(AudioController, SoundBowSkill3);
ENGINE_METHOD(AudioController, SoundBowBlink);
ENGINE_METHOD(AudioController, SoundTankAtk);
ENGINE_METHOD(AudioController, SoundTankSkill1);
ENGINE_METHOD(AudioController, SoundTankSkill2);
ENGINE_METHOD(AudioController, SoundTankSkill3);
ENGINE_METHOD(AudioController, SoundTankBlink);
