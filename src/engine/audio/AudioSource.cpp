/*
 * Plays a component's clip, and one-shots over it, as voices of the engine's Audio module. The
 * source keeps only voice ids: one for the clip, where 0 means none, and a list for the one-shots.
 * Volume and mute changes are pushed to both, and disabling or destroying the source stops both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace engine {

void AudioSource::Fields(FieldVisitor& f) {
    f("clip", clip_);
    f("volume", volume_);
    f("mute", mute_);
    f("loop", loop_);
    f("playOnAwake", playOnAwake_);
}

Audio* AudioSource::audio(bool create) const {
    if (!gameObject()) return nullptr;
    Engine& e = gameObject()->engine();
    return create ? &e.Module<Audio>() : e.FindModule<Audio>();
}

void AudioSource::Play() {
    Audio* a = audio(true);
    if (!a) return;
    // Without this the old voice would play on with no id left to stop it.
    if (voice_) a->StopVoice(voice_);
    voice_ = clip_.empty() ? 0 : a->PlayVoice(clip_, Heard(), loop_);
}

void AudioSource::Stop() {
    Audio* a = audio();
    if (!a) return;
    if (voice_) a->StopVoice(voice_);
    voice_ = 0;
    for (auto& s : oneShots_) a->StopVoice(s.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    Audio* a = audio();
    if (!a) return false;
    if (voice_ && a->IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [a](const OneShot& s) { return a->IsPlaying(s.voice); });
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    Audio* a = audio(true);
    if (!a) return;
    // Finished one-shots are dropped here, so the list does not grow with each call.
    std::erase_if(oneShots_, [a](const OneShot& s) { return !a->IsPlaying(s.voice); });
    float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    // The scale is kept so that SetVolume can recompute the product: volume 0.5 at scale 0.5 plays
    // at 0.25.
    if (Audio::VoiceId v = a->PlayVoice(clip, Heard() * scale, false)) oneShots_.push_back({v, scale});
}

float AudioSource::clipLength() const {
    Audio* a = audio(true);
    return a && !clip_.empty() ? a->ClipLength(clip_) : 0.0f;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Audio* a = audio();
    if (!a) return;
    if (voice_) a->SetVoiceVolume(voice_, Heard());
    for (auto& s : oneShots_) a->SetVoiceVolume(s.voice, Heard() * s.scale);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the new heard volume, 0 when muted, to the playing voices; volume_ itself is
    // unchanged.
    SetVolume(volume_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine

ENGINE_COMPONENT(engine::AudioSource);
