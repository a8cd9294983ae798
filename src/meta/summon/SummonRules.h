#pragma once
// SummonRules: the hero summon's rules over the profile, with the clock and the uniform draw handed in.
// A single draw costs 150 gems (or nothing once 48 hours have passed since the last free one), a ten
// draw 1350. Every card is a weighted pick over 24 positions (hero and quality) whose three-star weights
// double in a summon week; heroes 7, 13, 14, 16 and 17 come only to a player who owns them. The pity
// counter (countSummon) holds back rare cards for new players: no two-star card while a draw starts below
// 10, no three-star card while it starts at 30 or less; one-star cards add 1, two-star cards 3, a
// three-star card at position k sets it to 9 - k, and at 300 the next card is a sure three-star hero and
// the counter starts again. The two tutorial draws give fixed heroes. Every change to the profile is made
// before the reveal starts, so leaving during the reveal loses nothing.
#include <array>
#include <functional>
#include <string>
#include <vector>

class DataController;
class GameManager;

namespace services {
class Clock;
}

namespace summon {

inline constexpr int kSinglePrice = 150;
inline constexpr int kTenPrice = 1350;
inline constexpr int kFreePeriodSeconds = 172800;  // 48 hours between free single draws
inline constexpr int kPityCount = 300;
inline constexpr int kNotEnoughGemNotice = 13;
inline constexpr int kPositions = 24;
inline constexpr int kHeroes = 18;

// One position of the weight table: its quality (0 one star, 1 two, 2 three), its hero and its weight in
// a snowman week and in a summon week.
struct Position {
    int quality;
    int hero;
    float snowmanWeek;
    float summonWeek;
};
const std::array<Position, kPositions>& WeightTable();

// The heroes only an owner can draw, with their positions.
struct OwnedOnly {
    int hero;
    int position;
};
inline constexpr std::array<OwnedOnly, 5> kOwnedOnly = {{{7, 6}, {13, 21}, {14, 22}, {16, 11}, {17, 23}}};

// Souls a card of a hero already owned gives, by quality.
int SoulsFor(int quality);

struct Card {
    int quality = 0;
    int hero = 0;
    bool operator==(const Card&) const = default;
};

// What a tap on a draw button did.
struct DrawResult {
    bool drawn = false;
    int notice = 0;                 // the numbered notice of a refusal (13: not enough gems)
    std::vector<Card> cards;        // in reveal order
    std::vector<int> levelsBefore;  // levelHero as it was when the button was tapped (new or repeated hero)
};

// A uniform draw in [0, 1].
using Uniform = std::function<float()>;

class SummonRules {
public:
    SummonRules(GameManager& profile, DataController& data, const services::Clock& clock, Uniform uniform);

    // Seconds until the next free single draw: the period less the whole seconds since _saveTimeSummon
    // (a stamp ahead of now counts as no time passed; an unreadable one as a period passed), at least 0.
    int SecondsToFree() const;
    bool FreeReady() const { return SecondsToFree() <= 0; }

    // The single draw: free when `free` (the screen's free flag), else 150 gems. The free draw restarts
    // the 48-hour period from now.
    DrawResult DrawOne(bool free);
    // The ten draw for 1350 gems.
    DrawResult DrawTen();

    // The working weights a draw starts from: the week's table, owned-only heroes the player lacks at 0,
    // and the pity gates of the counter's value now.
    std::array<float, kPositions> StartWeights() const;

    // One card applied to the profile: a higher quality raises the hero's quality (level within quality
    // 0, no souls); else an owned hero gains 2, 10 or 50 souls; a hero not owned becomes owned at level 1
    // with the support talent's level points. A summon week's featured hero marks its bonus.
    void ApplyCard(int quality, int hero);

private:
    std::vector<Card> Draw(int count);
    Card Weighted(int k, std::array<float, kPositions>& weights);
    Card Pity();

    GameManager& profile_;
    DataController& data_;
    const services::Clock& clock_;
    Uniform uniform_;
};

// The chance table: per hero id 0 to 17 the weights of a one, two and three-star card in force (the
// week's, the owned-only heroes the player lacks at 0; the pity gates do not apply) and whether the
// hero's row is shown (owned-only heroes only to an owner).
struct ChanceRow {
    int hero = 0;
    std::array<float, 3> weight{};
    bool shown = true;
};
struct ChanceTable {
    std::vector<ChanceRow> rows;
    float total = 0;
};
ChanceTable Chances(const GameManager& profile);
// A weight's share of the total as shown: weight / total × 100 in single precision, rounded to three
// decimals, in its shortest form, with "%" (91 of 909: "10.011%", 0: "0%").
std::string PercentText(float weight, float total);

}  // namespace summon
