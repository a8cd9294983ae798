#pragma once
// A sound source on a scene object: one clip (a sound name, see Audio) with its volume, mute and loop
// switches. Template fields: "clip", "volume", "mute", "loop", "playOnAwake". Disabling or destroying
// the source stops what it plays.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/Audio.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    void Fields(FieldVisitor& f) override;

    // Plays the clip from its start (a clip that plays already starts again).
    void Play();
    void Stop();
    bool isPlaying() const;
    // Plays another clip once over whatever plays, at the source's volume times volumeScale.
    void PlayOneShot(const std::string& clip, float volumeScale = 1);

    const std::string& clip() const { return clip_; }
    void SetClip(const std::string& clip) { clip_ = clip; }
    float clipLength() const;  // seconds; 0 when unknown or missing
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Audio* audio(bool create = false) const;  // stopping and asking never make the module
    float Heard() const { return mute_ ? 0.0f : volume_; }

    std::string clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;

    Audio::VoiceId voice_ = 0;
    struct OneShot {
        Audio::VoiceId voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
