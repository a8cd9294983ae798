#pragma once
// Sounds and music of the engine (an EngineModule over SDL2_mixer: engine.Module<engine::Audio>()).
//
// Names. A sound or music track "UISFX/openDialog" is the file content/audio/UISFX/openDialog.wav (or
// .ogg). A sound group is a folder of such files: playing the group without a variation plays its
// variations in turn (in name order, no random draw). A name without a file plays nothing and is
// logged once; every request is still recorded, so tests and scripts can read back what the game
// asked for and whether it could be heard.
// Audio events are names mapped to sounds by an AudioEvents table (content/audio/AudioEvents.json
// unless SetEvents gives another). Playlists are lists of tracks defined in code or read from
// content/audio/playlists/<name>.json.
// Devices. A headless engine opens no audio device at all; a windowed one tries and, when that fails,
// goes on silently. Either way every sound and track keeps its own clock (its length comes from the
// file's header), so what plays, and when it ends, is the same with or without a device.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {

class AudioEvents;

class Audio : public EngineModule {
public:
    using VoiceId = int;  // 0: none

    // One request to play a sound, as the player would hear it.
    struct SoundRecord {
        std::string name;
        float volume = 0;      // after the sound volume and mute
        bool found = false;    // a file exists for the name
        bool audible = false;  // found, and not muted or at volume 0
    };
    struct EventRecord {
        std::string name;
        Vector3 origin{};
        bool known = false;  // the events table has it
    };
    static constexpr size_t kRecentLimit = 100;

    explicit Audio(Engine& engine);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool deviceOpen() const;

    // One-shot sounds, at volume 0 to 1 (times the sound volume), now or after a delay in seconds of
    // real time. True when a file exists for the name.
    bool PlaySound(const std::string& name, float volume = 1, float delay = 0);
    // A variation of a sound group ("UISFX", "openDialog"); without a variation, the group's next one.
    bool PlayGroup(const std::string& group, const std::string& variation = "", float volume = 1,
                   float delay = 0);
    // A named audio event; false (logged once per name) when the table does not have it.
    bool PlayEvent(const std::string& name, Vector3 origin = {});
    void SetEvents(AudioEvents* events);
    AudioEvents* events();

    // Voices: sounds that callers hold on to (audio sources). A voice of a missing file is 0.
    VoiceId PlayVoice(const std::string& name, float volume = 1, bool loop = false);
    bool IsPlaying(VoiceId voice) const;
    void StopVoice(VoiceId voice);
    void SetVoiceVolume(VoiceId voice, float volume);
    void StopAllSounds();  // voices, one-shots and delayed sounds; the music goes on
    int playingSoundCount() const;

    bool HasClip(const std::string& name);
    float ClipLength(const std::string& name);  // seconds; 0 when unknown or missing

    // Music: one track at a time.
    bool PlayMusic(const std::string& name, bool loop = true);
    void StopMusic();
    const std::string& currentMusic() const;  // empty when none plays
    bool IsMusicPlaying(const std::string& name) const;
    float musicTime() const;  // seconds into the current track

    // Playlists.
    void DefinePlaylist(const std::string& name, std::vector<std::string> tracks, bool loop = true,
                        bool repeatTrack = false);
    bool PlayPlaylist(const std::string& name);
    // Jumps to the named track of the current playlist (or plays it on its own, looping, when no
    // playlist holds it); a track that plays already is not restarted.
    bool TriggerPlaylistClip(const std::string& track);
    // The current playlist's next track (after the last: the first when it loops, else silence).
    void Next();
    const std::string& currentPlaylist() const;

    // Volumes 0 to 1 and mute switches; they apply at once to what plays.
    float soundVolume() const;
    void SetSoundVolume(float volume);
    float musicVolume() const;
    void SetMusicVolume(float volume);
    bool soundMuted() const;
    void SetSoundMuted(bool muted);
    bool musicMuted() const;
    void SetMusicMuted(bool muted);

    // Read-back, oldest first, at most kRecentLimit of each.
    const std::deque<SoundRecord>& recentSounds() const;
    std::vector<std::string> RecentSoundNames(size_t count = 50) const;  // the last `count`, oldest first
    const std::deque<EventRecord>& recentEvents() const;
    const std::deque<std::string>& recentMusic() const;  // tracks in the order they started
    void ClearRecent();

    void BeginFrame() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
