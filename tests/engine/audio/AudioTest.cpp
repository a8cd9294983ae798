/*
 * Checks the engine's audio module through what it records and reports, since a headless world has
 * no device to listen to. Sounds, events and music tracks are asked for by name, world frames of
 * 1/60 s let them run, and the tests then read the recent lists, the playing counts and the
 * current music. Frame counts are chosen to land just before or just after a fixture clip's
 * length, so a change to a clip's length or to the frame step means working those counts out
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioSource.h"
#include "support/TestWorld.h"

using engine::Audio;
using Names = std::vector<std::string>;

namespace {

// Fixture sounds: GetItem 0.1 s; UISFX/closeDialog 0.25 s, UISFX/openDialog 0.5 s; music/Map1 0.25 s,
// music/Map0 0.5 s (WAV) and music/Menu 1 s (an Ogg Vorbis stream of headers only).
class AudioTest : public ::testing::Test {
protected:
    // Fetches the module from this test's own engine, so volumes, playlists and recorded sounds
    // start afresh with each test.
    Audio& audio() { return world.engine().Module<Audio>(); }
    // Counts the recent log lines that contain the text, which lets a test tell a message logged
    // once from one repeated at each attempt.
    int LinesWith(const std::string& part) {
        const auto& log = engine::Log::Recent();
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    TestWorld world{TestWorld::Fixtures("audio")};
};

// A missing sound is recorded as well, marked as not found, but it does not count as playing:
// three requests leave two sounds running. Asking for the last 2 names keeps them in order, oldest
// first.
TEST_F(AudioTest, RecordsEverySoundAskedForInOrder) {
    EXPECT_FALSE(audio().deviceOpen());  // headless: no device at all
    EXPECT_TRUE(audio().PlaySound("GetItem"));
    EXPECT_TRUE(audio().PlayGroup("UISFX", "openDialog", 0.5f));
    EXPECT_FALSE(audio().PlaySound("Nowhere"));
    EXPECT_EQ(audio().RecentSoundNames(), (Names{"GetItem", "UISFX/openDialog", "Nowhere"}));
    EXPECT_EQ(audio().RecentSoundNames(2), (Names{"UISFX/openDialog", "Nowhere"}));
    const auto& rec = audio().recentSounds();
    EXPECT_TRUE(rec[1].found && rec[1].audible);
    EXPECT_FLOAT_EQ(rec[1].volume, 0.5f);
    EXPECT_FALSE(rec[2].found || rec[2].audible);
    EXPECT_EQ(audio().playingSoundCount(), 2);
    // 7 frames are 0.117 s.
    world.Frames(7);  // GetItem (0.1 s) is over; openDialog (0.5 s) goes on
    EXPECT_EQ(audio().playingSoundCount(), 1);
}

// Three attempts at the same missing name leave one log line. A voice id of 0 means that nothing
// was started, and an unknown clip has length 0.
TEST_F(AudioTest, NamesWithoutAFilePlayNothingAndAreLoggedOnce) {
    engine::Log::ClearRecent();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(audio().PlaySound("Ghost"));
    EXPECT_EQ(LinesWith("'Ghost'"), 1);
    EXPECT_EQ(audio().PlayVoice("Ghost"), 0);
    EXPECT_FLOAT_EQ(audio().ClipLength("Ghost"), 0);
    // Names cannot reach outside the content folder.
    EXPECT_FALSE(audio().PlaySound("../audio/GetItem"));
    EXPECT_FALSE(audio().PlaySound("/etc/passwd"));
    EXPECT_EQ(audio().playingSoundCount(), 0);
}

// The volume heard is the asked one, capped at 1, times the sound volume, or 0 when muted: 0.5 *
// 0.5 gives 0.25, and 3 counts as 1. A silent sound is still recorded and found, but not audible.
TEST_F(AudioTest, VolumeAndMuteDecideWhatIsHeard) {
    struct Case {
        const char* title;
        float soundVolume;
        bool muted;
        float asked;
        float heard;
    };
    const Case cases[] = {
        {"full", 1, false, 1, 1},
        {"the sound volume scales", 0.5f, false, 0.5f, 0.25f},
        {"asked volumes above 1 are capped", 1, false, 3, 1},
        {"muted", 1, true, 1, 0},
        {"volume 0", 0, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        audio().SetSoundVolume(c.soundVolume);
        audio().SetSoundMuted(c.muted);
        audio().PlaySound("GetItem", c.asked);
        // Fetched after the play, so that it is the entry this case has just added. The earlier
        // cases leave theirs in the list too.
        const auto& last = audio().recentSounds().back();
        EXPECT_FLOAT_EQ(last.volume, c.heard);
        EXPECT_EQ(last.audible, c.heard > 0);
        EXPECT_TRUE(last.found);
    }
}

// The group has two variations here, so the third call comes round to the first one again.
TEST_F(AudioTest, GroupWithoutVariationPlaysItsVariationsInTurn) {
    for (int i = 0; i < 3; ++i) audio().PlayGroup("UISFX");
    EXPECT_EQ(audio().RecentSoundNames(),
              (Names{"UISFX/closeDialog", "UISFX/openDialog", "UISFX/closeDialog"}));
}

// A delayed request is accepted at once but enters the record when it starts to play: not yet
// after 5 frames, but after 7, which are 0.117 s.
TEST_F(AudioTest, DelayedSoundsPlayWhenTheirTimeComes) {
    EXPECT_TRUE(audio().PlaySound("GetItem", 1, 0.1f));
    world.Frames(5);  // 0.083 s
    EXPECT_TRUE(audio().recentSounds().empty());
    world.Frames(2);
    EXPECT_EQ(audio().RecentSoundNames(), (Names{"GetItem"}));
}

TEST_F(AudioTest, EventsPlayTheirSoundsFromTheTable) {
    engine::Log::ClearRecent();
    EXPECT_TRUE(audio().PlayEvent("CloseDialog", {1, 2, 0}));
    EXPECT_TRUE(audio().PlayEvent("Cheer"));  // a group and a sound
    // Two events make three sounds, because the second one plays a group and a single sound. The
    // group's turn still begins with closeDialog, although the first event has just played that
    // sound.
    EXPECT_EQ(audio().RecentSoundNames(), (Names{"UISFX/closeDialog", "UISFX/closeDialog", "GetItem"}));
    EXPECT_FLOAT_EQ(audio().recentSounds().front().volume, 0.5f);
    EXPECT_FALSE(audio().PlayEvent("Unheard"));
    EXPECT_FALSE(audio().PlayEvent("Unheard"));
    EXPECT_EQ(LinesWith("'Unheard'"), 1);
    const auto& events = audio().recentEvents();
    // Unknown events are recorded at each attempt even though the log mentions them once:
    // CloseDialog, Cheer and twice Unheard make four.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "CloseDialog");
    EXPECT_EQ(events[0].origin, (engine::Vector3{1, 2, 0}));
    EXPECT_FALSE(events[3].known);

    // Another table replaces the content one.
    engine::AudioEvents table;
    table.Set(engine::AudioEventEntry{"Only", {"GetItem"}, 1, 0});
    audio().SetEvents(&table);
    EXPECT_FALSE(audio().PlayEvent("CloseDialog"));
    EXPECT_TRUE(audio().PlayEvent("Only"));
    // The table is a local, handed over by pointer, and the audio module lives on in the fixture
    // after this test body returns. It is therefore detached before it goes out of scope.
    audio().SetEvents(nullptr);
}

TEST_F(AudioTest, VoicesLastAsLongAsTheirClip) {
    Audio::VoiceId once = audio().PlayVoice("UISFX/openDialog");
    Audio::VoiceId looped = audio().PlayVoice("UISFX/closeDialog", 1, true);
    ASSERT_NE(once, 0);
    world.Frames(29);
    EXPECT_TRUE(audio().IsPlaying(once));
    world.Frames(2);
    EXPECT_FALSE(audio().IsPlaying(once));
    EXPECT_TRUE(audio().IsPlaying(looped));
    audio().StopVoice(looped);
    EXPECT_FALSE(audio().IsPlaying(looped));
}

// The Ogg fixture holds no sound data, so its length of 1 s cannot come from decoding it. A
// missing file gives 0.
TEST_F(AudioTest, ClipLengthsComeFromTheFileHeaders) {
    struct Case {
        const char* name;
        float seconds;
    };
    const Case cases[] = {{"GetItem", 0.1f},
                          {"UISFX/openDialog", 0.5f},
                          {"music/Map1", 0.25f},
                          {"music/Menu", 1.0f},
                          {"music/None", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(audio().ClipLength(c.name), c.seconds, 1e-4);
    }
}

TEST_F(AudioTest, MusicLoopsUntilStoppedOrEndsWhenNotLooping) {
    EXPECT_TRUE(audio().PlayMusic("music/Map1", true));
    world.Seconds(1.0f);
    EXPECT_TRUE(audio().IsMusicPlaying("music/Map1"));
    // One second is four rounds of the 0.25 s track. The music time is the position within the
    // current round, not the total, so it stays below the track's length.
    EXPECT_LT(audio().musicTime(), 0.25f);
    audio().StopMusic();
    EXPECT_EQ(audio().currentMusic(), "");

    EXPECT_TRUE(audio().PlayMusic("music/Map1", false));
    // 16 frames are 0.267 s, just past the end of the track, and a track that runs out clears the
    // current music without a call to StopMusic.
    world.Frames(16);
    EXPECT_EQ(audio().currentMusic(), "");
    EXPECT_FALSE(audio().PlayMusic("music/None"));
}

TEST_F(AudioTest, PlaylistAdvancesWhenATrackEndsAndSkipsMissingTracks) {
    audio().DefinePlaylist("Battle", {"music/Map1", "music/None", "music/Map0"}, true);
    ASSERT_TRUE(audio().PlayPlaylist("Battle"));
    EXPECT_EQ(audio().currentMusic(), "music/Map1");
    // The missing track takes up no time: when Map1 ends, the list tries it and goes straight on
    // to Map0. It still shows up in the recent music checked below, between the two.
    world.Frames(16);  // Map1 lasts 0.25 s
    EXPECT_EQ(audio().currentMusic(), "music/Map0");
    world.Frames(31);  // Map0 lasts 0.5 s; the list loops
    EXPECT_EQ(audio().currentMusic(), "music/Map1");
    EXPECT_EQ(audio().recentMusic(),
              (std::deque<std::string>{"music/Map1", "music/None", "music/Map0", "music/Map1"}));

    // A list that does not loop ends with its last track and leaves no current music.
    audio().DefinePlaylist("Once", {"music/Map1"}, false);
    audio().PlayPlaylist("Once");
    world.Frames(16);
    EXPECT_EQ(audio().currentMusic(), "");
    EXPECT_FALSE(audio().PlayPlaylist("Unknown"));
}

TEST_F(AudioTest, NextAndTriggerMoveThroughAContentPlaylist) {
    ASSERT_TRUE(audio().PlayPlaylist("Main"));  // content/audio/playlists/Main.json: Menu, Map0, Map1
    EXPECT_EQ(audio().currentMusic(), "music/Menu");
    audio().Next();
    EXPECT_EQ(audio().currentMusic(), "music/Map0");
    EXPECT_TRUE(audio().TriggerPlaylistClip("music/Map1"));
    // Lets 0.1 s pass so that the music time is no longer 0. A restart by the second trigger would
    // show up as a different time.
    world.Frames(6);
    float t = audio().musicTime();
    EXPECT_TRUE(audio().TriggerPlaylistClip("music/Map1"));  // plays already: not restarted
    EXPECT_FLOAT_EQ(audio().musicTime(), t);
    // Triggering Map1 has also moved the list's position to it, the last entry. Next therefore
    // runs off the end and does not go on from Map0.
    audio().Next();  // past the end of a list that does not loop
    EXPECT_EQ(audio().currentMusic(), "");

    ASSERT_TRUE(audio().PlayPlaylist("Main"));
    // Playing a clip from outside the list drops the playlist, so the current playlist is empty
    // while the clip goes on as the current music.
    EXPECT_TRUE(audio().TriggerPlaylistClip("UISFX/openDialog"));  // not in the list: plays on its own
    EXPECT_EQ(audio().currentPlaylist(), "");
    EXPECT_EQ(audio().currentMusic(), "UISFX/openDialog");
}

TEST_F(AudioTest, WindowedEngineWithoutADeviceStaysSilentButWorks) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because setenv may invalidate the pointer that getenv returned. After
    // that, the pointer itself is used just to tell whether the variable was set at all.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "ravude-no-such-driver", 1);
    {
        // The inner scope destroys this second engine before the variable is restored. The driver
        // name has to be in place before the engine is built, as it makes opening a device fail.
        engine::EngineOptions o;
        o.headless = false;
        o.contentDir = TestWorld::Fixtures("audio");
        engine::Engine windowed(o);
        Audio& a = windowed.Module<Audio>();
        EXPECT_FALSE(a.deviceOpen());
        // Without a device, requests still succeed and music still counts as playing after a
        // frame, so game code needs no special case for a machine without sound.
        EXPECT_TRUE(a.PlaySound("GetItem"));
        EXPECT_TRUE(a.PlayMusic("music/Map0"));
        windowed.Frame();
        EXPECT_TRUE(a.IsMusicPlaying("music/Map0"));
    }
    // An unset variable and an empty one are different states, so a variable that was absent is
    // removed again and not set to an empty text.
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, SourcePlaysItsClipWhileEnabledAndForItsLength) {
    auto* speaker = world.Spawn<engine::AudioSource>("objects/Speaker");
    ASSERT_NE(speaker, nullptr);
    EXPECT_TRUE(speaker->isPlaying());  // plays on awake
    EXPECT_NEAR(speaker->clipLength(), 0.5f, 1e-4);
    // 31 frames are 0.517 s, just past the 0.5 s clip, which is not looping yet.
    world.Frames(31);
    EXPECT_FALSE(speaker->isPlaying());

    speaker->SetLoop(true);
    speaker->Play();
    speaker->SetMute(true);
    // A full second is twice the clip's length, so the source can still be playing here only
    // because it loops.
    world.Frames(60);
    EXPECT_TRUE(speaker->isPlaying());  // muted still plays, silently
    speaker->gameObject()->SetActive(false);
    EXPECT_FALSE(speaker->isPlaying());
    // Deactivating the object has to release the voice in the audio module too, and not just
    // change what the source reports about itself.
    EXPECT_EQ(audio().playingSoundCount(), 0);
}

}  // namespace
