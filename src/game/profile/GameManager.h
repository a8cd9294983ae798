#pragma once
// GameManager: the process-wide player profile and the shared state of the running battle and of the
// navigation between scenes, as static fields that every screen and battle part reads and changes in
// place on the game-loop thread. It also holds the reward switch with its toasts and the analytics
// wrappers, and (through BalanceTables) the constant balance tables. The class is never instantiated.
//
// Profile fields start with the values a brand-new player has; the persistence service stores each under
// its field name and loads it back at later launches. The battle and navigation fields live only for the
// run. Arrays are std::vector so that a profile stored by a later version (with longer arrays) loads
// whole; readers use the array's own length where they iterate.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/profile/BalanceTables.h"

class ProfileFieldVisitor;
namespace services {
struct AnalyticsParameter;
}

class GameManager : public BalanceTables {
public:
    GameManager() = delete;

    // ---------------------------------------------------------------- settings and identity
    static float key_sound;           // sound-effect volume, 0 to 1
    static float key_music;           // music volume, 0 to 1
    static int joystickType;          // 0 or 1
    static std::string languageSave;  // the chosen language by name; empty until the title fills it
    static int isRate;                // the rating offer was taken
    static std::string userId;        // account id used with the back end
    static std::string userName;
    static std::string userFBId;  // social-network user id
    static std::string userGGId;  // games-service player id
    static int isLogin;           // sign-in kind: 0 none, 2 social network, 3 games service
    static int idAvatar;
    static std::vector<int> _listLikeComment;
    static std::vector<int> _listDislikeComment;
    static std::vector<std::string> _listNewFriends;  // friends invited today
    static int _collectFanpage;
    static int _collectGroup;
    static int shareCollected;
    static std::string _saveVersion;  // application version the profile was last opened with
    static int countOutputGame;       // one-time limited-event reset marker (3 once done)

    // ---------------------------------------------------------------- currencies (reward code)
    static int totalCoin;        // 0
    static int totalGem;         // 1
    static int totalPointTeam;   // unspent team talent points
    static int totalStone;       // 2, soul stones
    static int totalSkillStone;  // stored, read by nothing
    static int totalEnergy;      // 5, energy items
    static int totalTicket;      // 6, wheel tickets
    static int totalTicketSuper;
    static int totalAncientToken;  // 9 and 153
    static int totalCoinChao;      // 7, chaos-gate coins
    static int totalSlotBag;       // bag capacity
    static int totalTicketRaid;    // 14
    static int totalBlackPearl;    // 15
    static int totalLeafSpecial;   // 4000

    // ---------------------------------------------------------------- team, heroes, pets, talents
    static int levelTeam;
    static int expTeam;
    static std::vector<int> ravudeBattle;    // [4] attack team by slot (-1 empty), slot 0 the leader
    static int maxHeroBattle;                // attack slots unlocked
    static std::vector<int> ravudeDefArena;  // [3] arena defence team
    static std::vector<int> levelHero;       // [18] 0: not owned
    static std::vector<int> expHero;         // [18]
    static int idPet;
    static std::vector<int> levelPet;            // [9] 0: not owned
    static std::vector<int> levelTalentAtk;      // [14]
    static std::vector<int> levelTalentDef;      // [12]
    static std::vector<int> levelTalentSupport;  // [13]
    static int countList;                        // the id the next new bag item takes

    // ---------------------------------------------------------------- materials and potions
    static std::vector<int> NumberMaterial;       // [100] codes 200..231 add to 0..31
    static std::vector<int> MaterialUpgrade;      // [6] codes 100..105
    static std::vector<int> MaterialCondition;    // [4] codes 3 and 4
    static std::vector<int> MaterialFragment;     // [3] codes 150..152
    static std::vector<int> numberPotionSupport;  // [5]

    // ---------------------------------------------------------------- campaign (per difficulty)
    static int key_stageEasy, key_stageHard, key_stageHell;            // highest unlocked stage index
    static std::vector<int> key_starEasy, key_starHard, key_starHell;  // [84] best stars per stage
    static std::vector<int> bonusEasy, bonusHard, bonusHell;           // [84] cup collected
    static std::vector<int> countBonusStageEasy, countBonusStageHard, countBonusStageHell;  // [84]
    static int key_UnlockMap;
    static int key_mapExtension;
    static int countDropItem;

    // ---------------------------------------------------------------- game modes
    static int key_dailyDungeon;
    static int key_goldDungeon;
    static int key_floorsTower;
    static std::vector<int> key_worldBoss;  // [3]
    static int key_KillBossEvent;
    static int countResetKeyArena;
    static int refreshArena;
    static int countStarArena;
    static int rankArena;
    static int countWinArena, countLoseArena;
    static int countTotalWinArena, countTotalLoseArena;
    static int countRefreshChaoGate;
    static int checkItemChaoGate;

    // ---------------------------------------------------------------- daily rewards, missions, tutorial
    static int _saveDay;  // day of the year of the last daily refresh; -1 forces one
    static int countMonth;
    static std::vector<int> BonusDailyRewards;  // [35] 0 locked, 1 open, 2 collected
    static int _saveLoginEvent;
    static std::vector<int> BonusEvent;       // [5]
    static std::vector<int> BonusLoginEvent;  // [14]
    static std::vector<int> dailyCollect;     // [6]
    static float countDailyCollect;           // seconds of play toward the timed collects
    static std::vector<int> idMissionDaily;   // [11]
    static std::vector<int> idMissionEvent;   // [5]
    static int idMissionSpecial;
    static int isCompleteMissionSpecial;
    static int Tutorial;
    static int _saveSupportStartGame;

    // ---------------------------------------------------------------- shops, offers, summons, wheels
    static int checkItemRefresh;
    static int countItemBag;
    static int countSummon;
    static int countLuckyWheelRedItem;
    static int countLuckyWheelGem;
    static int countLuckyWheelSoulBlackPearl;
    static int _saveTimeReceiveSoul;
    static int _saveTimeReceiveSmallGemMine;
    static int _saveTimeReceiveBigGemMine;
    static int _saveDayDoubleExp;
    static int _saveDayDoubleGold;
    static int idLimitGift;
    static std::vector<int> FirstLimitGift;  // [7]
    static int countFirstPurchase;
    static std::vector<int> FistBonusGem;           // [7]
    static std::vector<int> _promoPack;             // [18]
    static std::vector<int> BonusPackageLevelTeam;  // [8]
    static std::vector<int> BonusPackageWuku;       // [5]
    static std::vector<int> limitBuyEvent;          // [6]

    // ---------------------------------------------------------------- time stamps (empty: not set)
    static std::string _saveTime, _saveTimeSummon, _saveTimeItemShop;
    static std::string _saveTimeGoldMine, _saveTimeEnergyMine, _saveTimeSoulMine, _saveTimeSmallGemMine,
        _saveTimeBigGemMine;
    static std::string _saveTimeMissionSpecial, _saveTimeEvent, _saveTimeEventWeek, _saveTimeEventMonth;
    static std::string _saveTimeDoubleExp, _saveTimeDoubleGold, _saveTimeLimitGift;
    static std::string _saveDayMiniCard, _saveDayBigCard, _saveTimeMiniCard, _saveTimeBigCard;

    // ---------------------------------------------------------------- events
    static int isEvent;
    static int typeEventWeek;
    static int typeBonusChanceWeek;
    static int numberSnowman;  // 3006
    static int pointEvent;
    static int progressMissionSpecialEvent;
    static int progressCollectIngotEvent;
    static int progressSpendGemEvent;
    static int progressSummonEvent;
    static int idHeroSummonEvent;
    static int BonusHeroSummonEvent;
    static int levelBossEvent1, levelBossEvent2, levelBossEvent3;
    static std::vector<int> HPBossEvent1, HPBossEvent2, HPBossEvent3;  // [5] boss health per level
    static std::vector<int> BonusSummonEvent;                          // [4]
    static std::vector<int> BonusMissionSpecialEvent;                  // [4]
    static std::vector<int> BonusCollectIngotEvent;                    // [4]
    static std::vector<int> BonusSpendGemEvent;                        // [4]
    static int ItemOpenInvenEvent;
    static std::vector<int> numberItemEvent;    // [3] codes 3000..3002
    static std::vector<int> litmitChangeEvent;  // [6]

    // ---------------------------------------------------------------- stored, read by nothing else
    static int countStart, idHrPVP, _saveResetTalent, timeCDEnergy;

    // ================================================================ the running battle (not stored)
    static std::vector<engine::Ref<engine::GameObject>> AllEnemies;
    static std::vector<engine::Ref<engine::GameObject>> AllRavude;
    static std::vector<int> AllDropMaterial;
    static int coinStage;
    static bool NextWave;
    static bool isLose;
    static int isStop;  // tutorial hold: 0 normal, 1 boss placed, 2 sword scene
    static bool isAuto;
    static bool isAutoSkill;
    static int isMS;
    static std::vector<int> levelTalentAtkFake;      // [14] in force in the battle
    static std::vector<int> levelTalentDefFake;      // [12]
    static std::vector<int> levelTalentSupportFake;  // [13]
    static std::vector<int> idPotionSupport;         // [5] -1 none
    static int powerTeam;

    // ---------------------------------------------------------------- choices carried through "Loading"
    static int indexLoading;  // 0 main menu, 1 campaign, 2 chaos gate, ... 8 boss event
    static int indexMain;     // lobby the main menu reopens, 0 none
    static int key_EasyHardHelll;
    static int key_EasyHardHelllOtherMode;
    static int stage;
    static int indexPickStage;
    static int idHrOtherMode;
    static int idWorldBoss;
    static int idDay;
    static int typeBossEvent;
    static int starMedalArena;
    static int winStreakArena;

    // ---------------------------------------------------------------- per-run counters
    static int TutorialNoSave;
    static int countLoginStart;
    static int countDailyReward;
    static int countShowPromo;
    static int countPlay;
    static int countLoadHero;
    static int typeAds;

    // ================================================================ profile as a whole
    // Every stored profile field with its key and start value, in the store's order.
    static void VisitProfile(ProfileFieldVisitor& visitor);
    // Puts every stored profile field back to the value a brand-new player starts with.
    static void SetProfileStartValues();
    // Puts the battle, navigation and per-run fields back to their program-start values.
    static void SetRunStartValues();

    // ================================================================ rewards and notices
    // Adds count to the profile counter of a reward code. Counts come from outside lists (mail, gift
    // codes, events): a negative count is refused, and an addition stops at the largest int.
    static void CheckTypeReWard(int id, int count);
    // Grants each (code, count) pair and shows one rising toast per pair under parent. The two lists are
    // walked together up to the shorter one's length; refused pairs get no toast.
    static void GetYourReward(const std::vector<int>& id, const std::vector<int>& count,
                              engine::GameObject* parent);
    static void GetYourReward(int id, int count, engine::GameObject* parent);
    // The same toasts, granting nothing (for callers that credited the rewards themselves).
    static void GetYourNoReward(const std::vector<int>& id, const std::vector<int>& count,
                                engine::GameObject* parent);
    static void GetYourNoReward(int id, int count, engine::GameObject* parent);
    // A free-text notice toast under parent (the text as given, no lookup).
    static void ShowNotification(const std::string& text, engine::GameObject* parent);
    // The same under the scene's first canvas (unparented when there is none).
    static void ShowNotificationCanvas(const std::string& text);
    static void ShowInfoMode(const std::string& title, const std::string& content,
                             engine::GameObject* parent);
    static std::vector<int> ToIntArray(const std::vector<int>& array) { return array; }

    // Template paths of the toasts and the dialog.
    static constexpr const char* kToastRewardTemplate = "_MaterialShow/ToastReward";
    static constexpr const char* kNotificeToastTemplate = "SelectMap/NotificeToast";
    static constexpr const char* kInfoModeTemplate = "_UI/Dialog/InfoMode";
    static constexpr float kToastRiseY = 450;
    static constexpr float kToastRiseSeconds = 1;

    // ================================================================ analytics (never disturb play)
    static void LogAnalyticsEvent(const std::string& name, const std::string& parameter, int value);
    static void LogAnalyticsEvent(const std::string& name, const std::string& parameter, float value);
    static void LogAnalyticsEvent(const std::string& name, const std::string& parameter,
                                  const std::string& value);
    static void LogAnalyticsEvent(const std::string& name,
                                  const std::vector<services::AnalyticsParameter>& parameters);
    static void LogSpendCurrency(const std::string& itemName, const std::string& currency, int value);
    static void LogEarnCurrency(const std::string& itemName, const std::string& currency, int value);
    static void LogLevelStart(int64_t levelIndex);
    static void LogLevelEnd(int64_t levelIndex, const std::string& success);
    static void LogLevelUp(int64_t level, const std::string& characterName);
    static void LogScoreStage(int64_t score, int64_t level, const std::string& infoChar);
    static void LogSelectContent(const std::string& contentType, const std::string& itemID);
    static void LogStartTut();
    static void LogCompleteTut();

private:
    static void ShowRewardToasts(const std::vector<int>& id, const std::vector<int>& count,
                                 engine::GameObject* parent, bool grant);
};
