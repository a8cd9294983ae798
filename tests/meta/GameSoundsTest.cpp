// Every sound and music track the game can ask for resolves to a shipped file that decodes, and the
// decoded samples hold what a player would hear: a length that fits what the sound is for, a peak below
// full scale (no clipping), and no silence (a sound with an audible part, a track without a quiet
// gap). The scenes start their music: the main menu "Menu", the campaign map "SelectMap", and the
// battle its map's (the battle's own case is in tests/flow/CampaignBattleTest.cpp).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEvents.h"
#include "game/profile/GameManager.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

enum class Kind { Sound, Event, Music };

struct Name {
    Kind kind;
    std::string name;
    std::string who;  // what plays it
};

// What the code plays by name: sound group variations, audio events and music tracks.
const Name kPlayed[] = {
    {Kind::Sound, "UISFX/openDialog", "dialogs and notices as they open"},
    {Kind::Sound, "UISFX/closeDialog", "dialogs and notices as they close"},
    {Kind::Sound, "UISFX/openPaperScroll", "the stage missions board, the tips scroll, a hero's skill panel"},
    {Kind::Sound, "UISFX/closePaperScroll", "the same, closing"},
    {Kind::Sound, "UISFX/coinChange", "a flying reward reaching its counter"},
    {Kind::Sound, "UISFX/NumRoll2", "the inventory's counters"},
    {Kind::Sound, "UISFX/LevelUpExp", "a hero's level-up by items"},
    {Kind::Sound, "UISFX/enhanceSuccess", "an item upgrade that takes"},
    {Kind::Sound, "UISFX/enhanceFailed", "an item upgrade that fails"},
    {Kind::Sound, "UISFX/expScroll", "the result screens' time count-up"},
    {Kind::Sound, "UISFX/cupWin", "a stage's first five-star clear"},
    {Kind::Sound, "UISFX/Victory", "the raid's win"},
    {Kind::Sound, "UISFX/CollectCup", "the cup chest"},
    {Kind::Sound, "UISFX/OpenCard", "a cup card turned"},
    {Kind::Sound, "UISFX/eatEnergy", "an energy bottle drunk"},
    {Kind::Sound, "UISFX/WendyLuckyHit", "a wheel's peg passing the pointer"},
    {Kind::Sound, "UISFX/WendySound", "a wheel's small prize"},
    {Kind::Sound, "GamePlaySFX/ready", "the battle's ready banner"},
    {Kind::Sound, "GamePlaySFX/go", "the battle's go banner"},
    {Kind::Sound, "GamePlaySFX/GetItem", "a drop picked up"},
    {Kind::Sound, "GamePlaySFX/heal", "a fruit eaten"},
    {Kind::Sound, "GamePlaySFX/GetCoin", "an item sold"},
    {Kind::Sound, "CharacterSound/Dash", "a hero's dash"},
    {Kind::Event, "HeroAttack0", "a melee swing"},
    {Kind::Event, "HeroAttack1", "a combo's second swing"},
    {Kind::Event, "CustomSound", "every skill cast"},
    {Kind::Event, "HeroHurt", "a unit hurt"},
    {Kind::Event, "HeroDead", "a unit's death"},
    {Kind::Event, "HeroVictory1", "a hero's win pose"},
    {Kind::Event, "BattleCheer", "the win screen's board"},
    {Kind::Event, "ExpUp", "a hero's level-up by soul stones"},
    {Kind::Event, "StoneMap", "a campaign map revealed"},
    {Kind::Event, "ClosePaperScroll", "a campaign map's banner rolled up"},
    {Kind::Event, "PlayKnightVoice", "hero 0 picked or shown"},
    {Kind::Event, "PlayArcherVoice", "hero 1 picked or shown"},
    {Kind::Event, "PlayTankerVoice", "hero 2 picked or shown"},
    {Kind::Music, "Menu", "the main menu"},
    {Kind::Music, "SelectMap", "the campaign map"},
    {Kind::Music, "Map0_N", "the battles of map 0 and the tutorial"},
    {Kind::Music, "Map1_N", "the battles of map 1"},
    {Kind::Music, "Map2_N", "the battles of map 2"},
    {Kind::Music, "Map3_N", "the battles of map 3"},
    {Kind::Music, "Map4_N", "the battles of map 4"},
    {Kind::Music, "Map0", "the battles past map 4"},
};

// What the content names: the shot events of the skill templates (their "_soundKey") and the sound
// events of task graphs ("_customEventName"), and the clips of the battle scene's audio controller.
void CollectFromContent(const json& node, const std::string& file, std::vector<Name>& out) {
    if (node.is_object()) {
        for (const char* key : {"_soundKey", "_customEventName"})
            if (auto it = node.find(key);
                it != node.end() && it->is_string() && !it->get<std::string>().empty())
                out.push_back({Kind::Event, it->get<std::string>(), file});
        if (node.value("type", "") == "AudioController")
            for (const auto& [field, value] : node.items())
                if (field != "type" && value.is_string() && !value.get<std::string>().empty())
                    out.push_back({Kind::Sound, value.get<std::string>(), file + " " + field});
    }
    if (node.is_structured())
        for (const auto& child : node) CollectFromContent(child, file, out);
}

std::vector<Name> EveryName() {
    std::vector<Name> names(std::begin(kPlayed), std::end(kPlayed));
    const fs::path content(RAVUDE_TEST_CONTENT_DIR);
    for (const char* folder : {"skills", "units", "scenes", "bullets", "traps"}) {
        if (!fs::exists(content / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            json doc = json::parse(in, nullptr, false);
            if (!doc.is_discarded())
                CollectFromContent(doc, fs::relative(entry.path(), content).string(), names);
        }
    }
    return names;
}

// The samples of a file as the mixer decodes them (16-bit mono at the rate it opened).
struct Decoded {
    double seconds = 0;
    double peak = 0;               // 0..1 of full scale
    double loudestWindowRms = 0;   // the loudest 50 ms
    double quietestSecondRms = 1;  // the quietest whole second (1 when shorter than a second)
};

class Mixer {
public:
    Mixer() {
        // No sound card here: SDL's dummy driver takes the mixed samples and drops them.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        Mix_Init(MIX_INIT_OGG);
        open_ = Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) == 0;
    }
    ~Mixer() {
        if (open_) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool open() const { return open_; }

    std::optional<Decoded> Decode(const std::string& file) const {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) return std::nullopt;
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        const size_t n = chunk->alen / sizeof(Sint16);
        Decoded d;
        d.seconds = static_cast<double>(n) / kRate;
        auto rms = [&](size_t from, size_t count) {
            double sum = 0;
            for (size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
            return std::sqrt(sum / double(count)) / 32768.0;
        };
        for (size_t i = 0; i < n; ++i) d.peak = std::max(d.peak, std::abs(double(samples[i])) / 32768.0);
        const size_t window = kRate / 20;
        for (size_t i = 0; i + window <= n; i += window / 2)
            d.loudestWindowRms = std::max(d.loudestWindowRms, rms(i, window));
        if (n < window && n > 0) d.loudestWindowRms = rms(0, n);
        for (size_t i = 0; i + kRate <= n; i += kRate)
            d.quietestSecondRms = std::min(d.quietestSecondRms, rms(i, kRate));
        Mix_FreeChunk(chunk);
        return d;
    }
    bool LoadsAsMusic(const std::string& file) const {
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        if (music) Mix_FreeMusic(music);
        return music != nullptr;
    }

private:
    static constexpr int kRate = 22050;
    bool open_ = false;
};

class GameSounds : public ::testing::Test {
protected:
    engine::Audio& audio() { return world.engine().Module<engine::Audio>(); }
    // The file a sound name plays, as the audio module resolves it.
    std::string FileOf(const std::string& sound) {
        for (const char* ext : {".ogg", ".wav"})
            if (auto path = world.resources().ContentPath("audio/" + sound + ext); path && fs::exists(*path))
                return *path;
        return "";
    }

    TestWorld world;
};

}  // namespace

TEST_F(GameSounds, EverySoundAndTrackTheGameCanPlayIsAFileThatDecodesToAudibleUnclippedSound) {
    Mixer mixer;
    ASSERT_TRUE(mixer.open()) << Mix_GetError();
    engine::AudioEvents* events = audio().events();
    ASSERT_NE(events, nullptr) << "content/audio/AudioEvents.json";
    const std::vector<Name> names = EveryName();
    // The content's names are collected too: the battle scene's clips and the skills' shot events.
    for (const char* collected : {"Hero/Voice6K", "ArrowShot", "SpitShot"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const Name& n) {
            return n.name == collected;
        })) << collected;
    std::set<std::string> checked;
    for (const Name& n : names) {
        SCOPED_TRACE(n.name + " (" + n.who + ")");
        // An event plays the sounds its table entry names.
        std::vector<std::string> sounds{n.name};
        if (n.kind == Kind::Event) {
            const engine::AudioEventEntry* entry = events->Find(n.name);
            if (!entry || entry->sounds.empty()) {
                ADD_FAILURE() << "the events table has no such event, or it names no sound";
                continue;
            }
            EXPECT_GT(entry->volume, 0.f);
            sounds = entry->sounds;
        }
        for (const std::string& sound : sounds) {
            SCOPED_TRACE(sound);
            EXPECT_TRUE(audio().HasClip(sound));
            const float header = audio().ClipLength(sound);
            const std::string file = FileOf(sound);
            if (file.empty() || !checked.insert(file).second) continue;
            const std::optional<Decoded> d = mixer.Decode(file);
            if (!d) {
                ADD_FAILURE() << "does not decode: " << Mix_GetError();
                continue;
            }
            EXPECT_NEAR(d->seconds, header, 0.02 + 0.005 * header)
                << "the header's length is the decoded one";
            EXPECT_LT(d->peak, 0.99) << "clipped";
            EXPECT_GT(d->loudestWindowRms, 0.05) << "no audible part";
            if (n.kind == Kind::Music) {
                EXPECT_TRUE(mixer.LoadsAsMusic(file)) << Mix_GetError();
                EXPECT_GE(d->seconds, 30.0);
                EXPECT_LE(d->seconds, 90.0);
                EXPECT_GT(d->quietestSecondRms, 0.02) << "a silent stretch in the loop";
            } else {
                EXPECT_GE(d->seconds, 0.05);
                EXPECT_LE(d->seconds, 3.0);
            }
        }
    }
}

TEST_F(GameSounds, TheMenuAndTheCampaignMapEachStartTheirOwnMusicOnArrival) {
    GameManager::Get().Tutorial = 10;
    for (const char* scene : {"Main", "SelectMap", "Main"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world.LoadScene(scene));
        world.Frames(2);
    }
    EXPECT_EQ(audio().currentMusic(), "Menu");
    const auto& started = audio().recentMusic();
    EXPECT_EQ(std::vector<std::string>(started.begin(), started.end()),
              (std::vector<std::string>{"Menu", "SelectMap", "Menu"}));
}
