/*
 * Plays sounds and music through SDL_mixer and keeps its own account of what is playing, so that
 * clips of known length run and end the same way without an audio device. Names resolve to cached
 * clips; Start() turns a clip into a voice, and StartTrack() fills the single music slot.
 * BeginFrame() moves both on by the unscaled frame time: it starts delayed sounds, drops finished
 * voices and lets a playlist go on to its next track. It has to run once per frame for any of this
 * to advance.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClipInfo.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/Playlist.h"

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr const char* kEventsPath = "audio/AudioEvents";

// NaN is caught first because std::clamp would pass it through, and rounding it to an integer
// gives no usable result.
float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
// Maps 0 to 1 onto the mixer's 0 to 128, so 0.25 gives 32.
int MixVolume(float v) {
    return static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME));
}

template <class T>
void PushLimited(std::deque<T>& list, T item) {
    list.push_back(std::move(item));
    while (list.size() > Audio::kRecentLimit) list.pop_front();
}

}  // namespace

struct Audio::Impl {
    // An entry exists for names without a file too. The chunk and the music form are loaded
    // separately, each on first use; the tried flags keep a failed load from being repeated and
    // logged again.
    struct Clip {
        std::string file;  // full path; empty when the name has no file
        float length = 0;  // seconds; 0 when unknown
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        bool chunkTried = false;
        bool musicTried = false;
    };
    // A sound effect being played. It is kept and timed even when no mixer channel carries it.
    struct Voice {
        VoiceId id = 0;
        std::string name;
        float volume = 1;  // as asked, before the sound volume
        bool loop = false;
        double remaining = 0;  // seconds left; unused while looping
        int channel = -1;      // the mixer channel when a device plays it
    };
    struct Delayed {
        std::string name;
        float volume;
        double wait;
    };
    struct PlaylistDef {
        std::vector<std::string> tracks;
        bool loop = true;
        bool repeatTrack = false;
    };
    struct Music {
        bool active = false;
        std::string name;
        bool loop = false;
        double elapsed = 0;
        float length = 0;
    };

    Engine& engine;
    bool device = false;
    std::unordered_map<std::string, Clip> clips;
    std::set<std::string> reportedMissing;
    std::set<std::string> reportedEvents;
    std::vector<Voice> voices;
    std::vector<Delayed> delayed;
    // The voice that last took each channel, 0 for none. The mixer hands finished channels to new
    // sounds, so a voice may touch its channel only while its id is still here.
    std::vector<VoiceId> channelOwner = std::vector<VoiceId>(kChannels, 0);
    // Starts at 1 because 0 means "no voice", both to callers and in channelOwner.
    VoiceId nextVoice = 1;
    std::unordered_map<std::string, std::vector<std::string>> groupVariations;
    std::unordered_map<std::string, size_t> groupCursor;
    std::unordered_map<std::string, PlaylistDef> playlists;
    std::string playlist;  // the current one; empty when music plays on its own
    size_t playlistIndex = 0;
    Music music;
    AudioEvents* events = nullptr;
    bool eventsLooked = false;
    float soundVolume = 1, musicVolume = 1;
    bool soundMuted = false, musicMuted = false;
    std::deque<SoundRecord> recentSounds;
    std::deque<EventRecord> recentEvents;
    std::deque<std::string> recentMusic;

    explicit Impl(Engine& e) : engine(e) {}

    // A failure undoes what was set up before it and leaves device false; the rest then keeps its
    // accounts without calling the mixer.
    void OpenDevice() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info("audio: no audio device ({}); sounds stay silent", SDL_GetError());
            return;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Info("audio: cannot open the audio device ({}); sounds stay silent", Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        // Must match the size of channelOwner, which is indexed by channel number.
        Mix_AllocateChannels(kChannels);
        device = true;
    }

    void CloseDevice() {
        if (!device) return;
        // Playback stops before the clips are freed, and they are freed while the mixer is still
        // open, as SDL_mixer requires.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, clip] : clips) {
            if (clip.chunk) Mix_FreeChunk(clip.chunk);
            if (clip.music) Mix_FreeMusic(clip.music);
        }
        clips.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device = false;
    }

    // A .wav wins over an .ogg of the same name. Misses are cached too, so a file added later is
    // not noticed while the entry exists. The reference stays valid as further clips are added,
    // because unordered_map does not move its elements.
    Clip& Resolve(const std::string& name) {
        auto it = clips.find(name);
        if (it != clips.end()) return it->second;
        Clip clip;
        for (const char* ext : {".wav", ".ogg"}) {
            std::string rel = "audio/" + name + ext;
            if (name.empty() || !engine.resources().Exists(rel)) continue;
            clip.file = *engine.resources().ContentPath(rel);
            if (auto info = AudioClipInfo::Read(clip.file)) clip.length = info->duration;
            break;
        }
        if (clip.file.empty() && reportedMissing.insert(name).second)
            Log::Info("audio: no sound file for '{}' (content/audio/{}.wav or .ogg); it plays nothing", name,
                      name);
        return clips.emplace(name, std::move(clip)).first->second;
    }

    Mix_Chunk* Chunk(Clip& clip) {
        if (!device || clip.file.empty()) return nullptr;
        if (!clip.chunkTried) {
            clip.chunkTried = true;
            clip.chunk = Mix_LoadWAV(clip.file.c_str());
            if (!clip.chunk) Log::Warning("audio: cannot load '{}': {}", clip.file, Mix_GetError());
            // Works out a length the file's header did not give. The chunk is already in the
            // device's format, so the device's figures apply: 176400 bytes at 44100 Hz, 2 channels
            // and 2 bytes per sample last 1 second.
            if (clip.chunk && clip.length <= 0) {
                int freq = 0, channels = 0;
                Uint16 format = 0;
                if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
                    int bytes = SDL_AUDIO_BITSIZE(format) / 8;
                    clip.length =
                        static_cast<float>(clip.chunk->alen) / (freq * channels * std::max(1, bytes));
                }
            }
        }
        return clip.chunk;
    }

    Mix_Music* MusicOf(Clip& clip) {
        if (!device || clip.file.empty()) return nullptr;
        if (!clip.musicTried) {
            clip.musicTried = true;
            clip.music = Mix_LoadMUS(clip.file.c_str());
            if (!clip.music) Log::Warning("audio: cannot load music '{}': {}", clip.file, Mix_GetError());
        }
        return clip.music;
    }

    // A voice at 0.5 under a sound volume of 0.5 is heard at 0.25. Muting does not touch either
    // value, so unmuting brings the old level back.
    float Heard(float volume) const { return soundMuted ? 0.0f : Clamp01(volume) * soundVolume; }
    float MusicHeard() const { return musicMuted ? 0.0f : musicVolume; }

    // Returns 0 only when the name has no file. A muted sound, or one that gets no channel, still
    // becomes a voice with an id.
    VoiceId Start(const std::string& name, float volume, bool loop) {
        Clip& clip = Resolve(name);
        bool found = !clip.file.empty();
        float heard = Heard(volume);
        // Recorded before the early return, so requests for missing sounds appear in the history
        // as well.
        PushLimited(recentSounds, SoundRecord{name, heard, found, found && heard > 0});
        if (!found) return 0;
        Voice v;
        v.id = nextVoice++;
        v.name = name;
        v.volume = Clamp01(volume);
        v.loop = loop;
        if (Mix_Chunk* chunk = Chunk(clip)) {
            int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
            // The mixer returns -1 when no channel is free; the voice then runs its time in
            // silence.
            if (ch >= 0 && ch < kChannels) {
                Mix_Volume(ch, MixVolume(heard));
                channelOwner[static_cast<size_t>(ch)] = v.id;
                v.channel = ch;
            }
        }
        // Read only now because Chunk() may just have filled in the length.
        v.remaining = clip.length;
        voices.push_back(std::move(v));
        return voices.back().id;
    }

    Voice* FindVoice(VoiceId id) {
        for (auto& v : voices)
            if (v.id == id) return &v;
        return nullptr;
    }

    // A looping voice plays until it is stopped, and a clip of known length follows our own clock,
    // with or without a device. The at() call relies on Start() having resolved the name before
    // the voice was made.
    bool StillPlays(const Voice& v) const {
        bool ownsChannel = device && v.channel >= 0 && channelOwner[static_cast<size_t>(v.channel)] == v.id;
        if (v.loop) return true;
        if (clips.at(v.name).length > 0) return v.remaining > 0;
        return ownsChannel && Mix_Playing(v.channel);  // length unknown: ask the mixer
    }

    void Silence(Voice& v) {
        // Without the ownership test, stopping an old voice could cut off a newer sound that was
        // given the same channel.
        if (device && v.channel >= 0 && channelOwner[static_cast<size_t>(v.channel)] == v.id) {
            Mix_HaltChannel(v.channel);
            channelOwner[static_cast<size_t>(v.channel)] = 0;
        }
        v.channel = -1;
    }

    void ApplySoundVolumes() {
        if (!device) return;
        for (auto& v : voices)
            if (v.channel >= 0 && channelOwner[static_cast<size_t>(v.channel)] == v.id)
                Mix_Volume(v.channel, MixVolume(Heard(v.volume)));
    }

    // Music.
    bool StartTrack(const std::string& name, bool loop) {
        // A missing file returns false and leaves the music slot as it was, so the callers halt
        // the old track themselves. A file that exists but cannot be decoded still counts as
        // playing and is timed by its length.
        Clip& clip = Resolve(name);
        PushLimited(recentMusic, name);
        if (clip.file.empty()) return false;
        music = Music{true, name, loop, 0, clip.length};
        if (Mix_Music* m = MusicOf(clip)) {
            Mix_VolumeMusic(MixVolume(MusicHeard()));
            if (Mix_PlayMusic(m, loop ? -1 : 0) != 0)
                Log::Warning("audio: cannot play '{}': {}", name, Mix_GetError());
        }
        return true;
    }

    void HaltMusic() {
        music = Music{};
        if (device) Mix_HaltMusic();
    }

    // Playlists defined in code or loaded earlier come first; otherwise the asset is copied into
    // the map. A miss is not remembered, so the next call looks again.
    const PlaylistDef* FindPlaylist(const std::string& name) {
        auto it = playlists.find(name);
        if (it != playlists.end()) return &it->second;
        std::string path = "audio/playlists/" + name;
        if (!engine.resources().Exists(path + ".json")) return nullptr;
        auto* asset = engine.resources().Load<Playlist>(path);
        if (!asset) return nullptr;
        return &playlists.emplace(name, PlaylistDef{asset->tracks, asset->loop, asset->repeatTrack})
                    .first->second;
    }

    // Plays the playlist's tracks from `from` on, skipping those without a file; silence when none
    // is left (after wrapping once, when the list loops).
    void PlayFrom(size_t from) {
        const PlaylistDef* def = FindPlaylist(playlist);
        if (!def || def->tracks.empty()) {
            HaltMusic();
            playlist.clear();
            return;
        }
        size_t n = def->tracks.size();
        // Tries each track at most once. With 3 tracks and from = 1, a looping list tries 1, 2, 0,
        // and a list that does not loop stops after 2. Here from may equal 3, one past the last
        // track, which wraps to 0 or ends the list.
        for (size_t step = 0; step < n; ++step) {
            size_t i = from + step;
            if (i >= n) {
                if (!def->loop) break;
                i %= n;
            }
            // With repeatTrack the track itself loops and never ends on its own, so only a call
            // such as Next() moves the list on.
            if (StartTrack(def->tracks[i], def->repeatTrack)) {
                playlistIndex = i;
                return;
            }
        }
        HaltMusic();
        playlist.clear();
    }

    void TrackEnded() {
        if (playlist.empty()) {
            HaltMusic();
            return;
        }
        PlayFrom(playlistIndex + 1);
    }
};

Audio::Audio(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
    // A headless run never opens the device, yet voices, music and history are still kept.
    if (!engine.options().headless) impl_->OpenDevice();
}

Audio::~Audio() {
    impl_->CloseDevice();
}

bool Audio::deviceOpen() const {
    return impl_->device;
}

bool Audio::PlaySound(const std::string& name, float volume, float delay) {
    // The result tells at once whether a file exists, but the sound becomes a voice, and enters
    // the history, only when BeginFrame() starts it.
    if (delay > 0) {
        bool found = !impl_->Resolve(name).file.empty();
        impl_->delayed.push_back(Impl::Delayed{name, volume, delay});
        return found;
    }
    return impl_->Start(name, volume, false) != 0;
}

// Without a variation, successive calls step through the group's files in sorted order. The file
// list is read once per group and then kept.
bool Audio::PlayGroup(const std::string& group, const std::string& variation, float volume, float delay) {
    if (!variation.empty()) return PlaySound(group + "/" + variation, volume, delay);
    auto it = impl_->groupVariations.find(group);
    if (it == impl_->groupVariations.end()) {
        std::vector<std::string> names;
        for (const char* ext : {".wav", ".ogg"})
            for (auto& n : impl_->engine.resources().List("audio/" + group, ext)) names.push_back(n);
        std::sort(names.begin(), names.end());
        // A variation found under both extensions would otherwise get two turns in the cycle.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        it = impl_->groupVariations.emplace(group, std::move(names)).first;
    }
    if (it->second.empty()) return PlaySound(group, volume, delay);  // a single file named like the group
    size_t& cursor = impl_->groupCursor[group];
    const std::string& pick = it->second[cursor % it->second.size()];
    // With 3 variations the picks run 0, 1, 2, 0. The modulo is by a size known to be above zero,
    // as empty groups returned earlier.
    cursor = (cursor + 1) % it->second.size();
    return PlaySound(group + "/" + pick, volume, delay);
}

void Audio::SetEvents(AudioEvents* events) {
    impl_->events = events;
    // Marks the look-up as done, so the table given here, even a null one, is not replaced by the
    // asset. Only the pointer is kept: the table must live as long as it is in use.
    impl_->eventsLooked = true;
}

AudioEvents* Audio::events() {
    if (!impl_->eventsLooked) {
        impl_->eventsLooked = true;
        Resources& r = impl_->engine.resources();
        if (r.Exists(std::string(kEventsPath) + ".json")) impl_->events = r.Load<AudioEvents>(kEventsPath);
    }
    return impl_->events;
}

bool Audio::PlayEvent(const std::string& name, Vector3 origin) {
    AudioEvents* table = events();
    const AudioEventEntry* entry = table ? table->Find(name) : nullptr;
    // Recorded whether or not the event is known; the log line below appears once per name.
    PushLimited(impl_->recentEvents, EventRecord{name, origin, entry != nullptr});
    if (!entry) {
        if (impl_->reportedEvents.insert(name).second)
            Log::Info("audio: no audio event '{}'; it plays nothing", name);
        return false;
    }
    AudioEventEntry copy = *entry;  // a sound may not change the table, but stay safe if it does
    for (const auto& sound : copy.sounds) PlayGroup(sound, "", copy.volume, copy.delay);
    return true;
}

Audio::VoiceId Audio::PlayVoice(const std::string& name, float volume, bool loop) {
    return impl_->Start(name, volume, loop);
}

// Ids are not reused, so an old id cannot match a newer voice. Zero and the ids of finished voices
// give false.
bool Audio::IsPlaying(VoiceId voice) const {
    for (auto& v : impl_->voices)
        if (v.id == voice) return impl_->StillPlays(v);
    return false;
}

void Audio::StopVoice(VoiceId voice) {
    auto& voices = impl_->voices;
    for (size_t i = 0; i < voices.size(); ++i)
        if (voices[i].id == voice) {
            impl_->Silence(voices[i]);
            voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
            // Leaves at once, since erasing has shifted the voices the loop would visit next.
            return;
        }
}

void Audio::SetVoiceVolume(VoiceId voice, float volume) {
    if (Impl::Voice* v = impl_->FindVoice(voice)) {
        v->volume = Clamp01(volume);
        // Sets the mixer volume of every voice that owns a channel, which gives the others the
        // value they already had.
        impl_->ApplySoundVolumes();
    }
}

// Also drops delayed sounds that have not started yet. Music goes on.
void Audio::StopAllSounds() {
    for (auto& v : impl_->voices) impl_->Silence(v);
    impl_->voices.clear();
    impl_->delayed.clear();
}

int Audio::playingSoundCount() const {
    int n = 0;
    for (auto& v : impl_->voices) n += impl_->StillPlays(v) ? 1 : 0;
    return n;
}

bool Audio::HasClip(const std::string& name) {
    return !impl_->Resolve(name).file.empty();
}

float Audio::ClipLength(const std::string& name) {
    Impl::Clip& clip = impl_->Resolve(name);
    impl_->Chunk(clip);  // with a device, the decoded length stands in for an unreadable header
    return clip.length;
}

bool Audio::PlayMusic(const std::string& name, bool loop) {
    // Cleared so that the end of this track brings silence and not the next track of the old
    // playlist.
    impl_->playlist.clear();
    impl_->HaltMusic();
    return impl_->StartTrack(name, loop);
}

void Audio::StopMusic() {
    impl_->playlist.clear();
    impl_->HaltMusic();
}

const std::string& Audio::currentMusic() const {
    return impl_->music.name;
}

bool Audio::IsMusicPlaying(const std::string& name) const {
    return impl_->music.active && impl_->music.name == name;
}

float Audio::musicTime() const {
    return static_cast<float>(impl_->music.elapsed);
}

void Audio::DefinePlaylist(const std::string& name, std::vector<std::string> tracks, bool loop,
                           bool repeatTrack) {
    // Replaces a list of the same name and takes precedence over an asset. If that list is
    // playing, the current track goes on and the new tracks count from the next change.
    impl_->playlists[name] = Impl::PlaylistDef{std::move(tracks), loop, repeatTrack};
}

bool Audio::PlayPlaylist(const std::string& name) {
    if (!impl_->FindPlaylist(name)) {
        Log::Warning("audio: no playlist '{}'", name);
        return false;
    }
    // The old music stops even when no track of the new list has a file; the result is then false.
    // An unknown playlist, in contrast, leaves the music alone.
    impl_->HaltMusic();
    impl_->playlist = name;
    impl_->PlayFrom(0);
    return impl_->music.active;
}

// A track already playing is not restarted. One from the current playlist moves the list's
// position there, so Next() goes on from it; any other track leaves the playlist and loops on its
// own.
bool Audio::TriggerPlaylistClip(const std::string& track) {
    if (IsMusicPlaying(track)) return true;
    if (const Impl::PlaylistDef* def =
            impl_->playlist.empty() ? nullptr : impl_->FindPlaylist(impl_->playlist)) {
        auto it = std::find(def->tracks.begin(), def->tracks.end(), track);
        if (it != def->tracks.end()) {
            impl_->HaltMusic();
            if (!impl_->StartTrack(track, def->repeatTrack)) return false;
            impl_->playlistIndex = static_cast<size_t>(it - def->tracks.begin());
            return true;
        }
    }
    return PlayMusic(track, true);
}

void Audio::Next() {
    if (impl_->playlist.empty()) return;
    impl_->HaltMusic();
    impl_->PlayFrom(impl_->playlistIndex + 1);
}

const std::string& Audio::currentPlaylist() const {
    return impl_->playlist;
}

float Audio::soundVolume() const {
    return impl_->soundVolume;
}
void Audio::SetSoundVolume(float volume) {
    impl_->soundVolume = Clamp01(volume);
    impl_->ApplySoundVolumes();
}
float Audio::musicVolume() const {
    return impl_->musicVolume;
}
void Audio::SetMusicVolume(float volume) {
    impl_->musicVolume = Clamp01(volume);
    if (impl_->device) Mix_VolumeMusic(MixVolume(impl_->MusicHeard()));
}
bool Audio::soundMuted() const {
    return impl_->soundMuted;
}
void Audio::SetSoundMuted(bool muted) {
    // Voices keep running while muted, so a sound unmuted halfway is heard from its middle.
    impl_->soundMuted = muted;
    impl_->ApplySoundVolumes();
}
bool Audio::musicMuted() const {
    return impl_->musicMuted;
}
void Audio::SetMusicMuted(bool muted) {
    impl_->musicMuted = muted;
    if (impl_->device) Mix_VolumeMusic(MixVolume(impl_->MusicHeard()));
}

const std::deque<Audio::SoundRecord>& Audio::recentSounds() const {
    return impl_->recentSounds;
}

std::vector<std::string> Audio::RecentSoundNames(size_t count) const {
    const auto& all = impl_->recentSounds;
    // With 5 records and count 2 this starts at 3, giving the last two, oldest first. The
    // comparison keeps the unsigned subtraction from wrapping when fewer records exist.
    size_t first = all.size() > count ? all.size() - count : 0;
    std::vector<std::string> out;
    for (size_t i = first; i < all.size(); ++i) out.push_back(all[i].name);
    return out;
}

const std::deque<Audio::EventRecord>& Audio::recentEvents() const {
    return impl_->recentEvents;
}
const std::deque<std::string>& Audio::recentMusic() const {
    return impl_->recentMusic;
}

void Audio::ClearRecent() {
    impl_->recentSounds.clear();
    impl_->recentEvents.clear();
    impl_->recentMusic.clear();
}

void Audio::BeginFrame() {
    Impl& m = *impl_;
    double dt = m.engine.timeState().unscaledDeltaTime;

    // Delayed sounds whose time has come, in the order they were asked for.
    std::vector<Impl::Delayed> due;
    for (auto& d : m.delayed) {
        d.wait -= dt;
        // The small tolerance absorbs rounding left by repeated subtraction, which could hold a
        // sound back one frame more. The erase below uses the same test, so a sound is started
        // exactly when it leaves the list.
        if (d.wait <= 1e-9) due.push_back(d);
    }
    std::erase_if(m.delayed, [](const Impl::Delayed& d) { return d.wait <= 1e-9; });
    for (auto& d : due) m.Start(d.name, d.volume, false);

    for (auto& v : m.voices)
        if (!v.loop) v.remaining -= dt;
    std::erase_if(m.voices, [&m](Impl::Voice& v) {
        if (m.StillPlays(v)) return false;
        // Our clock can run out slightly before the mixer finishes, so the channel is halted and
        // released before the voice goes.
        m.Silence(v);
        return true;
    });

    if (m.music.active) {
        m.music.elapsed += dt;
        bool ended = false;
        if (m.music.length > 0) {
            // A looping track of 2 seconds that reaches 2.25 goes on at 0.25, keeping the excess.
            // A track that does not loop ends here, even if no device is playing it.
            if (m.music.elapsed + 1e-9 >= m.music.length) {
                if (m.music.loop)
                    m.music.elapsed = std::fmod(m.music.elapsed, static_cast<double>(m.music.length));
                else
                    ended = true;
            }
        } else if (m.device && !m.music.loop && !Mix_PlayingMusic()) {
            ended = true;  // length unknown: the mixer tells
        }
        // Called last, because it may replace the whole music slot with the next track, whose time
        // starts at 0.
        if (ended) m.TrackEnded();
    }
}

}  // namespace engine
