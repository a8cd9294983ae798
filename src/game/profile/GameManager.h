#pragma once
// GameManager: the player profile and the shared state of the running battle and of the navigation between
// scenes, as fields that every screen and battle part reads and changes in place on the game-loop thread.
// One GameManager belongs to the game context of each engine (GameContext), so a new engine starts from
// the built-in profile; code reaches it as GameManager::Get(). It also holds the reward switch with its
// toasts and the analytics wrappers, and (through BalanceTables) the constant balance tables.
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
    // A brand-new profile and the program-start battle and navigation state (made by GameContext).
    GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The GameManager of the running engine's game context.
    static GameManager& Get();

    // ---------------------------------------------------------------- settings and identity
    float key_sound = 0;       // sound-effect volume, 0 to 1
    float key_music = 0;       // music volume, 0 to 1
    int joystickType = 0;      // 0 or 1
    std::string languageSave;  // the chosen language by name; empty until the title fills it
    int isRate = 0;            // the rating offer was taken
    std::string userId;        // account id used with the back end
    std::string userName;
    std::string userFBId;  // social-network user id
    std::string userGGId;  // games-service player id
    int isLogin = 0;       // sign-in kind: 0 none, 2 social network, 3 games service
    int idAvatar = 0;
    std::vector<int> _listLikeComment;
    std::vector<int> _listDislikeComment;
    std::vector<std::string> _listNewFriends;  // friends invited today
    int _collectFanpage = 0;
    int _collectGroup = 0;
    int shareCollected = 0;
    std::string _saveVersion;  // application version the profile was last opened with
    int countOutputGame = 0;   // one-time limited-event reset marker (3 once done)

    // ---------------------------------------------------------------- currencies (reward code)
    int totalCoin = 0;        // 0
    int totalGem = 0;         // 1
    int totalPointTeam = 0;   // unspent team talent points
    int totalStone = 0;       // 2, soul stones
    int totalSkillStone = 0;  // stored, read by nothing
    int totalEnergy = 0;      // 5, energy items
    int totalTicket = 0;      // 6, wheel tickets
    int totalTicketSuper = 0;
    int totalAncientToken = 0;  // 9 and 153
    int totalCoinChao = 0;      // 7, chaos-gate coins
    int totalSlotBag = 0;       // bag capacity
    int totalTicketRaid = 0;    // 14
    int totalBlackPearl = 0;    // 15
    int totalLeafSpecial = 0;   // 4000

    // ---------------------------------------------------------------- team, heroes, pets, talents
    int levelTeam = 0;
    int expTeam = 0;
    std::vector<int> ravudeBattle;    // [4] attack team by slot (-1 empty), slot 0 the leader
    int maxHeroBattle = 0;            // attack slots unlocked
    std::vector<int> ravudeDefArena;  // [3] arena defence team
    std::vector<int> levelHero;       // [18] 0: not owned
    std::vector<int> expHero;         // [18]
    std::vector<int> levelMailHero;   // [18] the highest level whose reward mail was posted
    int idPet = 0;
    std::vector<int> levelPet;            // [9] 0: not owned
    std::vector<int> levelTalentAtk;      // [14]
    std::vector<int> levelTalentDef;      // [12]
    std::vector<int> levelTalentSupport;  // [13]
    // [18] by hero id: the skill points the support talent 11 has given the hero, which its reset takes back.
    std::vector<int> talentSkillPoints;
    int countList = 0;  // the id the next new bag item takes

    // ---------------------------------------------------------------- materials and potions
    std::vector<int> NumberMaterial;       // [100] codes 200..231 add to 0..31
    std::vector<int> MaterialUpgrade;      // [6] codes 100..105
    std::vector<int> MaterialCondition;    // [4] codes 3 and 4
    std::vector<int> MaterialFragment;     // [3] codes 150..152
    std::vector<int> numberPotionSupport;  // [5]

    // ---------------------------------------------------------------- campaign (per difficulty)
    int key_stageEasy = 0, key_stageHard = 0, key_stageHell = 0;  // highest unlocked stage index
    std::vector<int> key_starEasy, key_starHard, key_starHell;    // [84] best stars per stage
    std::vector<int> bonusEasy, bonusHard, bonusHell;             // [84] cup collected
    std::vector<int> countBonusStageEasy, countBonusStageHard, countBonusStageHell;  // [84]
    int key_UnlockMap = 0;
    int key_mapExtension = 0;
    int countDropItem = 0;

    // ---------------------------------------------------------------- game modes
    int key_dailyDungeon = 0;
    int key_goldDungeon = 0;
    int key_floorsTower = 0;
    std::vector<int> key_worldBoss;  // [3]
    int key_KillBossEvent = 0;
    int countResetKeyArena = 0;
    int refreshArena = 0;
    int countStarArena = 0;
    int rankArena = 0;
    int countWinArena = 0, countLoseArena = 0;
    int countTotalWinArena = 0, countTotalLoseArena = 0;
    int countRefreshChaoGate = 0;
    int checkItemChaoGate = 0;

    // ---------------------------------------------------------------- daily rewards, missions, tutorial
    int _saveDay = 0;  // day of the year of the last daily refresh; -1 forces one
    int countMonth = 0;
    std::vector<int> BonusDailyRewards;  // [35] 0 locked, 1 open, 2 collected
    int _saveLoginEvent = 0;
    std::vector<int> BonusEvent;       // [5]
    std::vector<int> BonusLoginEvent;  // [14]
    std::vector<int> dailyCollect;     // [6]
    float countDailyCollect = 0;       // seconds of play toward the timed collects
    std::vector<int> idMissionDaily;   // [11]
    std::vector<int> idMissionEvent;   // [5]
    int idMissionSpecial = 0;
    int isCompleteMissionSpecial = 0;
    int Tutorial = 0;
    int _saveSupportStartGame = 0;

    // ---------------------------------------------------------------- shops, offers, summons, wheels
    int checkItemRefresh = 0;
    int countItemBag = 0;
    int countSummon = 0;
    int countLuckyWheelRedItem = 0;
    int countLuckyWheelGem = 0;
    int countLuckyWheelSoulBlackPearl = 0;
    int _saveTimeReceiveSoul = 0;
    int _saveTimeReceiveSmallGemMine = 0;
    int _saveTimeReceiveBigGemMine = 0;
    int _saveDayDoubleExp = 0;
    int _saveDayDoubleGold = 0;
    int idLimitGift = 0;
    std::vector<int> FirstLimitGift;  // [7]
    int countFirstPurchase = 0;
    std::vector<int> FistBonusGem;           // [7]
    std::vector<int> _promoPack;             // [18]
    std::vector<int> BonusPackageLevelTeam;  // [8]
    std::vector<int> BonusPackageWuku;       // [5]
    std::vector<int> limitBuyEvent;          // [6]
    // The store transaction ids whose packs were granted: a receipt delivered again grants nothing.
    std::vector<std::string> _listTransactionPack;

    // ---------------------------------------------------------------- time stamps (empty: not set)
    std::string _saveTime, _saveTimeSummon, _saveTimeItemShop;
    std::string _saveTimeGoldMine, _saveTimeEnergyMine, _saveTimeSoulMine, _saveTimeSmallGemMine,
        _saveTimeBigGemMine;
    std::string _saveTimeMissionSpecial, _saveTimeEvent, _saveTimeEventWeek, _saveTimeEventMonth;
    std::string _saveTimeDoubleExp, _saveTimeDoubleGold, _saveTimeLimitGift;
    std::string _saveDayMiniCard, _saveDayBigCard, _saveTimeMiniCard, _saveTimeBigCard;
    // The local date and time of the last new-day refresh. It decides new days by whole date (the day of
    // the year alone repeats every year); empty in saves older than it, which fall back to _saveDay.
    std::string _saveDateDaily;

    // ---------------------------------------------------------------- events
    int isEvent = 0;
    int typeEventWeek = 0;
    int typeBonusChanceWeek = 0;
    int numberSnowman = 0;  // 3006
    int pointEvent = 0;
    int progressMissionSpecialEvent = 0;
    int progressCollectIngotEvent = 0;
    int progressSpendGemEvent = 0;
    int progressSummonEvent = 0;
    int idHeroSummonEvent = 0;
    int BonusHeroSummonEvent = 0;
    int levelBossEvent1 = 0, levelBossEvent2 = 0, levelBossEvent3 = 0;
    std::vector<int> HPBossEvent1, HPBossEvent2, HPBossEvent3;  // [5] boss health per level
    std::vector<int> BonusSummonEvent;                          // [4]
    std::vector<int> BonusMissionSpecialEvent;                  // [4]
    std::vector<int> BonusCollectIngotEvent;                    // [4]
    std::vector<int> BonusSpendGemEvent;                        // [4]
    int ItemOpenInvenEvent = 0;
    std::vector<int> numberItemEvent;    // [3] codes 3000..3002
    std::vector<int> litmitChangeEvent;  // [6]

    // ---------------------------------------------------------------- stored, read by nothing else
    int countStart = 0, idHrPVP = 0, _saveResetTalent = 0, timeCDEnergy = 0;

    // ================================================================ the running battle (not stored)
    std::vector<engine::Ref<engine::GameObject>> AllEnemies;
    std::vector<engine::Ref<engine::GameObject>> AllRavude;
    std::vector<int> AllDropMaterial;
    int coinStage = 0;
    bool NextWave = false;
    bool isLose = false;
    int isStop = 0;  // tutorial hold: 0 normal, 1 boss placed, 2 sword scene
    bool isAuto = false;
    bool isAutoSkill = false;
    int isMS = 0;
    std::vector<int> levelTalentAtkFake;      // [14] in force in the battle
    std::vector<int> levelTalentDefFake;      // [12]
    std::vector<int> levelTalentSupportFake;  // [13]
    std::vector<int> idPotionSupport;         // [5] -1 none
    int powerTeam = 0;

    // ---------------------------------------------------------------- choices carried through "Loading"
    int indexLoading = 0;  // 0 main menu, 1 campaign, 2 chaos gate, ... 8 boss event
    int indexMain = 0;     // lobby the main menu reopens, 0 none
    int key_EasyHardHelll = 0;
    int key_EasyHardHelllOtherMode = 0;
    int stage = 0;
    int indexPickStage = 0;
    int idHrOtherMode = 0;
    int idWorldBoss = 0;
    int idDay = 0;
    int typeBossEvent = 0;
    int starMedalArena = 0;
    int winStreakArena = 0;

    // ---------------------------------------------------------------- per-run counters
    int TutorialNoSave = 0;
    bool isCompleteTut = false;  // the last tip chain has completed the tutorial this run
    int countLoginStart = 0;
    // A side mode not opened since the last new day (the main menu's "new mode" dots).
    bool isNewArena = false, isNewDeadCake = false, isNewChaosGate = false;
    int countDailyReward = 0;
    // The daily-reward screen's tabs seen in this run (1 once shown), by promo id: the calendar's two tabs
    // and the promotion panels' nine; the menu's dot shows while one still offered is 0.
    static constexpr int kPromoTabs = 11;
    std::vector<int> CheckClickPromo = std::vector<int>(kPromoTabs, 0);
    int countShowPromo = 0;
    int countPlay = 0;
    int countLoadHero = 0;
    int typeAds = 0;

    // ================================================================ profile as a whole
    // Every stored profile field with its key and start value, in the store's order.
    void VisitProfile(ProfileFieldVisitor& visitor);
    // Puts every stored profile field back to the value a brand-new player starts with.
    void SetProfileStartValues();
    // Puts the battle, navigation and per-run fields back to their program-start values.
    void SetRunStartValues();

    // ================================================================ rewards and notices
    // Adds count to the profile counter of a reward code. Counts come from outside lists (mail, gift
    // codes, events): a negative count is refused, and an addition stops at the largest int.
    void CheckTypeReWard(int id, int count);
    // Grants each (code, count) pair and shows one rising toast per pair under parent. The two lists are
    // walked together up to the shorter one's length; refused pairs get no toast.
    void GetYourReward(const std::vector<int>& id, const std::vector<int>& count, engine::GameObject* parent);
    void GetYourReward(int id, int count, engine::GameObject* parent);
    // The same toasts, granting nothing (for callers that credited the rewards themselves).
    void GetYourNoReward(const std::vector<int>& id, const std::vector<int>& count,
                         engine::GameObject* parent);
    void GetYourNoReward(int id, int count, engine::GameObject* parent);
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
    void ShowRewardToasts(const std::vector<int>& id, const std::vector<int>& count,
                          engine::GameObject* parent, bool grant);
};
