#pragma once
// The two ways out of the stage window, as checks and spends over the profile: the start tap (picker
// slide, team, energy, then the spend and mode 1 for the loading gate) and the raid (ticket, stars,
// team, energy, then the spend and the ticket). A refused step spends nothing.
#include <string>

namespace stage_start {

inline constexpr int kNoticeNextVersion = 2;
inline constexpr const char* kRaidNoTicketKey = "UIText/txt_dialog_noti_notEnoughChaoKey";
inline constexpr const char* kRaidStarsKey = "Notification/RuleRaidStage";

enum class Step {
    NextVersion,  // the stage lies past the campaign: numbered notice 2
    SlidePicker,  // the first tap after the tutorial only slides the hero-team picker in
    FillTeam,     // an empty team gets hero 0; the player taps again
    NoTicket,     // raid: no raid ticket
    TooFewStars,  // raid: the stage has fewer than five stars at this difficulty
    ShortOfEnergy,
    Go  // everything checked: spend and leave
};
struct Check {
    Step step = Step::Go;
    int heroShort = -1;  // ShortOfEnergy: the first team hero in slot order below the cost
};

// The start tap with the window's numberStart (1 once the picker is in) and the stage's energy cost.
Check CheckStart(int numberStart, int energyStg);
// The raid tap.
Check CheckRaid(int energyStg);

// What a shortage opens: the shop prompt without bottles, else the refill dialog for so many bottles.
struct Shortage {
    bool shopPrompt = false;
    int bottles = 0;
};
Shortage ShortageFor(int heroShort);

// Spends the stage energy of every team hero. The chosen support potions are paid by the battle that
// applies them (support_potions::TakeForBattle), so a raid, which fights none, keeps them.
void SpendEnergy(int energyStg);
// The start's spend: energy and potions, then mode 1 for the loading gate.
void SpendStart(int energyStg);
// The raid's spend: energy, potions and one ticket.
void SpendRaid(int energyStg);

// Chooses or drops support potion k for the next battle; a potion can only be chosen while one is held.
// False (and no change) when it is refused.
bool ChoosePotion(int k);

// The refill dialog's spend: at most the bottles owned are used; the hero's energy rises by 3 each,
// never above its maximum. Gives the bottles used (0 and no change for a hero without a record).
int RefillHero(int idHr, int bottlesWanted);
// The bottles the refill dialog will use: the bottles wanted, at most those owned.
int BottlesUsable(int bottlesWanted);

}  // namespace stage_start
