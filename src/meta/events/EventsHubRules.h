#pragma once
// EventsHubRules: what the events hub decides, as plain functions over the profile: which template the
// week's kind opens, the weekly and monthly red dots of its tab buttons, and where an event mission's go
// button leads.
#include <array>

class GameManager;

namespace events_hub {

constexpr const char* kSnowmanWeekTemplate = "SelectMap/systemEvent0";
constexpr const char* kSummonWeekTemplate = "SelectMap/systemEvent1";
constexpr int kSnowmenForDot = 20;

// The hub's template for the week's kind: the snowman week's for 0, the summon week's for any other.
const char* TemplateOf(int typeEventWeek);

// The weekly dots: the milestone dot, and in a summon week the gift-hero dot (a snowman week leaves the
// gift-hero dot as it is: `giftHero` is then false and `giftHeroDecided` false).
struct WeeklyDots {
    bool milestone = false;
    bool giftHeroDecided = false;
    bool giftHero = false;
};
WeeklyDots Weekly(const GameManager& profile);

// The monthly dots: special missions, ingots, spent gems. Each shows when a milestone not yet taken has
// its threshold reached.
std::array<bool, 3> Monthly(const GameManager& profile);

// Where an event mission leads, by its id.
enum class Goto {
    Nowhere,
    Campaign,
    CraftTab0,
    Inventory,
    Arena,
    DeadCity,
    ChaosGate,
    GoldDungeon,
    Summon,
    CraftTab1
};
Goto GotoOf(int idMission);

}  // namespace events_hub
