#pragma once
// The arena's rules as plain functions over the profile: how a star count is drawn as a medal, when a
// medal change is animated and the overlay's walk, the season reward, the star change a result shows,
// the season's time left, the PvP-coin shop's offers and grants, the key reset and refresh costs, and
// the player's own team record as the back end stores it. The lobby, boards and result screen only call
// these and draw what they give.
#include <array>
#include <optional>
#include <string>
#include <vector>

class DataUserArena;
class GameManager;
class SetDataRavude;
struct MailSystem;

namespace arena {

inline constexpr int kTierWidth = 15;  // stars to a medal tier
inline constexpr int kKeysAfterReset = 5;
inline constexpr int kKeyResetGems = 120;
inline constexpr int kRefreshGems = 20;
inline constexpr int kWinCoins = 3;
inline constexpr int kSeasonMailGemCode = 1, kSeasonMailCoinCode = 8;

// The medal of a star count is ProfileRules::MedalOf (the lobby's and the rows'); the result screen
// draws a count above 104 as 104, without the counter.
int ResultStars(int stars);
// The season-end dialog's medal: the idle animation ("idle1" to "idle7") and the stars, all five of
// colour 2 from 105 on.
struct SeasonEndLook {
    std::string idle;
    int colour = 0;
    int lit = 0;
};
SeasonEndLook SeasonEndMedal(int stars);

// The overlay a star change from `shown` (the count the lobby showed last) to `now` plays: type 0 up or
// 1 down, walking from tier min(shown / 15, 6) to min(now / 15, 6). None when no boundary among 15, 30,
// 45, 60, 90 and 105 was crossed, or in the first visit of a new season.
struct MedalChange {
    int type = 0;
    int from = 0, to = 0;
};
std::optional<MedalChange> CheckMedalChange(int shown, int now, bool newSeason);
// The animations the overlay plays on its walk, in order: the idle of the tier it starts at, then each
// step and the idle of the tier it reaches ("idle3", "up34", "idle4", "up45", "idle5").
std::vector<std::string> MedalWalk(const MedalChange& change);
// The medal skeleton that holds a walk's animation: the tier counted from 1 that "idle<t>", "up<t>.." and
// "down<t>.." start from ("up34" is the third medal's); 0 for a name of no medal.
int MedalSkeletonTier(const std::string& animation);
inline constexpr const char* kMedalSkeleton = "skeletons/arena/Medal";  // followed by the tier from 1

// The season change of a record that ended the old season with `stars`: the tier counted from 1 and the
// stars within it (7 and 15 from 105 on), the PvP coins the back end credits and the mail's gems.
struct SeasonReward {
    int tier = 1, within = 0;
    int coins = 0;  // the starReward posted, and the mail's code-8 count
    int gems = 0;
};
SeasonReward SeasonRewardOf(int stars);
// The season-end device mail: title and body as given (localized), dated "MM-dd-yyyy", gems and coins.
MailSystem SeasonMail(int id, const SeasonReward& reward, std::string title, std::string body,
                      std::string date);

// The star change a result shows: s the player's stars before the battle, t the opponent's.
struct StarChange {
    int bonus = 0;  // 1 when the gap of five or more stars gives the extra star
    int after = 0;  // the player's stars after the result, never below 0
};
StarChange StarsAfter(int s, int t, bool win);

// The season's time left, E minutes: days, hours and minutes, and the bar's fill E / (start + E).
struct SeasonTime {
    int days = 0, hours = 0, minutes = 0;
    float fill = 0;
};
SeasonTime SeasonTimeLeft(int minutesLeft, int minutesRun);

// The shop's offers by id: the name its texts are built from, its price in PvP coins (shown only: the
// back end takes its own), the count shown and the picture.
struct Offer {
    const char* name;
    int price;
    int count;
    int soulHero;  // the hero whose soul it is, -1 for another kind
    int material;  // the material picture's number, 0 for none
};
inline constexpr int kOffers = 12;
const Offer* OfferOf(int idShop);
// The offer's picture group on the purchase panel: 0 a hero soul, 1 a material, 2 soul stones.
int PictureGroup(int idShop);
// The offer's picture name ("ImageSoulRavude/7", "ImageMaterial/Material100", "ImageStone").
std::string OfferPicture(int idShop);
// The reward id whose information texts name the offer (a hero's souls 300 + id, the upgrade materials
// 100 to 105, the condition materials 3 and 4, soul stones 2); -1 for an id that is no offer.
int OfferReward(int idShop);
// The key of one of the offer's own texts: the prefix ("InfoItem/Des_", "InfoItem/UseTo_") and its name;
// empty for an id that is no offer.
std::string OfferTextKey(const std::string& prefix, int idShop);
// Adds a bought offer to the profile; false (nothing added) for an id that is no offer.
bool GrantOffer(GameManager& gm, int idShop);

// The key button and its confirmation, the refresh: what a tap may do with the profile's gems.
enum class KeyTap { ShowReset, KeysLeft };
KeyTap OnKeyButton(int keys);
bool CanPay(const GameManager& gm, int gems);
// Takes a paid reset's or refresh's gems after the back end agreed: the gems, the gem-spending event
// and the analytics spend (item "BuyKeyPVP" or "RefreshPVP").
void SpendGems(GameManager& gm, int gems, const char* item);

// The player's own record copied into the profile (stars, streak, wins and losses, rank).
void CopyOwnRecord(GameManager& gm, const DataUserArena& record);

// The defence formation's team record (InfoTeamArena JSON), talents (TalentArena JSON) and power, as the
// back end stores them.
std::string TeamInfoOf(const std::vector<int>& formation);
std::string TalentOf(const GameManager& gm);
int PowerOf(SetDataRavude& calc, const std::vector<int>& formation);
// Whether a formation holds a hero.
bool HasHero(const std::vector<int>& formation);

// Whether the profile's name is one the player never chose (empty or holding "user_").
bool NeedsName(const std::string& name);

}  // namespace arena
