// Opens every screen template of the game in each language the game offers, at two screen sizes (the
// reference 1280 x 720 and a wide phone, 2340 x 1080), lets it open, and fails on a template that does
// not load (a missing reference or a bound method that does not exist stops the load, naming the file,
// the object and the field), on a button or a text the screen edge cuts, and on a text that overflows
// its box. A template in a screen folder without an entry in the list below fails too, so a new screen
// cannot go untested. One test a language; each opens its templates one after the other in one world a
// size, cleared between them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/automation/VisibleWidgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "services/Platform.h"

namespace fs = std::filesystem;

namespace {

// The folders whose templates with a rect at the root are screens or parts of screens.
const char* const kScreenFolders[] = {"", "_materialshow", "_ui", "demo", "selectmap", "ui", "uigp"};

struct Entry {
    const char* path;  // resource path; a trailing '*' covers a generated family ("_materialshow/icon*")
    const char* what;
    // "Component.Method" to call once it is open, as its button would, for the view behind it.
    const char* then = nullptr;
    // The scene opened in the template's place: the one whose "Canvas" the template is, or (kScenes) one
    // whose canvas is written in it.
    const char* scene = nullptr;
};

// Every screen and part, by folder. A new template gets a line here.
const Entry kScreens[] = {
    {"BgTut", "the tutorial's backdrop"},
    {"EnterName", "alias of ui/profile/EnterName"},
    {"Loading", "the overlay over a screen while its request to the back end waits"},
    {"NotificeReward", "the reward popup of bundles, items and facilities"},
    {"NotificeRewardEvent", "the general reward popup"},
    {"Tutorial", "the tutorial's hand overlay"},
    {"TutorialSweetDream", "the tutorial's tip box"},
    {"TutorialTalking", "the tutorial's dialogue box"},
    {"_materialshow/DialogInfo", "alias of ui/rewards/DialogInfo"},
    {"_materialshow/IconBase", "the base of the reward icons"},
    {"_materialshow/ToastReward", "the reward toast"},
    {"_materialshow/icon*", "the reward icons, one a reward code (make_reward_popups.py)"},
    {"_ui/Dialog/DialogEndRank", "alias of ui/arena/DialogEndRank"},
    {"_ui/Dialog/DialogLogin", "the sign-in dialog"},
    {"_ui/Dialog/DialogRate", "alias of ui/social/DialogRate"},
    {"_ui/Dialog/InfoMode", "the mode-info dialog"},
    {"demo/DemoButton", "the demo's button"},
    {"demo/DemoLabel", "the demo's label"},
    {"selectmap/EventMissions", "alias of ui/events/EventMissions"},
    {"selectmap/Arena", "alias of ui/arena/Arena"},
    {"selectmap/AwakenSkill", "alias of ui/awaken/AwakenSkill"},
    {"selectmap/BuySlotBag", "alias of ui/inventory/BuySlotBag"},
    {"selectmap/DetailStat", "alias of ui/hero/DetailStat"},
    {"selectmap/EatEnergy", "alias of ui/hero/EatEnergy"},
    {"selectmap/SystemAwekening", "alias of ui/hero/Library"},
    {"selectmap/WareHouse", "alias of ui/warehouse/WareHouse"},
    {"selectmap/WayGainMaterial", "alias of ui/workshop/WayGainDialog"},
    {"selectmap/systemPet", "alias of ui/pets/SystemPet"},
    {"selectmap/InfoBuyItem", "alias of ui/shop/InfoBuyItem"},
    {"selectmap/OpenChest", "alias of ui/shop/OpenChest"},
    {"selectmap/ShopEvent", "alias of ui/shop/ShopEvent"},
    {"selectmap/CollectCup", "the cup collection dialog"},
    {"selectmap/DailyRewards", "alias of ui/events/DailyRewards"},
    {"selectmap/DialogCollect", "alias of ui/events/DialogCollect"},
    {"selectmap/EnterNameInfo", "alias of ui/profile/EnterNameInfo"},
    {"selectmap/InfoCharacter", "alias of ui/profile/InfoCharacter", "InfoCharacterController.ConfirmNotice"},
    {"selectmap/InfoMedal", "alias of ui/arena/InfoMedal"},
    {"selectmap/LoadingFlash", "the campaign map's loading flash"},
    {"selectmap/LuckyCircle", "alias of ui/events/LuckyCircle"},
    {"selectmap/SuperLuckyCircle", "alias of ui/events/SuperLuckyCircle"},
    {"selectmap/SnowmanWheelEvent", "alias of ui/events/SnowmanWheelEvent"},
    {"selectmap/ChangeEvent", "alias of ui/events/ChangeEvent"},
    {"selectmap/BuyKeyBossEvent", "alias of ui/events/BuyKeyBossEvent"},
    {"selectmap/ExchangeItemEvent", "alias of ui/events/ExchangeItemEvent"},
    {"selectmap/ShopPotion", "alias of ui/shop/ShopPotion"},
    {"selectmap/FirstPurchase", "alias of ui/shop/FirstPurchase"},
    {"selectmap/SystemLimitGift", "alias of ui/shop/SystemLimitGift"},
    {"selectmap/SystemLimitGift2", "alias of ui/shop/SystemLimitGift"},
    {"selectmap/CoolEvent", "alias of ui/shop/CoolEvent"},
    {"selectmap/LimitEvent", "alias of ui/shop/LimitEvent"},
    {"selectmap/BuyPackEvent", "alias of ui/shop/BuyPackEvent"},
    {"selectmap/MaterialDropStage", "a stage's drop cell"},
    {"selectmap/MonthlyEvent", "alias of ui/events/MonthlyEvent"},
    {"selectmap/Notifice", "the numbered notice"},
    {"selectmap/NotificeEnergy", "the energy refill dialog"},
    {"selectmap/NotificeToast", "the notice toast"},
    {"selectmap/PickAvatar", "alias of ui/profile/PickAvatar"},
    {"selectmap/PickDefensive", "alias of ui/arena/PickDefensive"},
    {"selectmap/UpdownMedalArena", "alias of ui/arena/UpdownMedalArena"},
    {"selectmap/PickHero", "alias of ui/hero/PickHero"},
    {"selectmap/ShopFacility", "alias of ui/events/ShopFacility"},
    {"selectmap/Stage", "a stage button of the stage window"},
    {"selectmap/WeeklyEvent", "alias of ui/events/WeeklyEvent"},
    {"selectmap/SummonChance", "alias of ui/summon/SummonChance"},
    {"selectmap/SummonManager", "alias of ui/summon/SystemSummon (the hero screen's)"},
    {"selectmap/WindowStage", "alias of ui/campaign/WindowStage", "WindowStageController.OnclickModify"},
    {"selectmap/SystemAwakenItem", "alias of ui/workshop/SystemAwakenItem"},
    {"selectmap/SystemRefreshAffix", "alias of ui/workshop/SystemRefreshAffix",
     "SystemRefreshAffix.OnclickShowInfo"},
    {"selectmap/SystemUpgradeArtifact", "alias of ui/workshop/SystemUpgradeArtifact"},
    {"selectmap/systemCraftAndUpgrade", "alias of ui/workshop/SystemCraftAndUpgrade"},
    {"selectmap/systemEvent0", "alias of ui/events/EventsHub0"},
    {"selectmap/systemEvent1", "alias of ui/events/EventsHub1"},
    {"selectmap/systemHero", "alias of ui/hero/SystemHero"},
    {"selectmap/systemInventory", "alias of ui/inventory/SystemInventory"},
    {"selectmap/systemShop", "alias of ui/shop/SystemShop"},
    {"selectmap/systemMail", "alias of ui/mail/SystemMail"},
    {"selectmap/CommentBoard", "alias of ui/social/CommentBoard"},
    {"selectmap/DialogSocial", "alias of ui/social/DialogSocial"},
    {"selectmap/systemMission", "alias of ui/missions/SystemMission"},
    {"selectmap/systemSummon", "alias of ui/summon/SystemSummon"},
    {"selectmap/systemTutorialMain", "the guide"},
    {"selectmap/ChaoGate", "alias of ui/ranked/ChaosGateLobby"},
    {"selectmap/WorldBoss", "alias of ui/ranked/WorldBossLobby"},
    {"selectmap/RankWorldBoss", "alias of ui/ranked/RankWorldBoss"},
    {"ui/ranked/ChaosGateLobby", "the chaos gate's lobby"},
    {"ui/ranked/ChaosGateResult", "the chaos gate's result"},
    {"ui/ranked/WorldBossLobby", "the world boss's lobby"},
    {"ui/ranked/WorldBossResult", "the world boss's result"},
    {"ui/ranked/RankWorldBoss", "the world boss's damage rankings"},
    {"ui/events/EventsHub0", "the events hub of the snowman week"},
    {"ui/events/EventsHub1", "the events hub of the summon week"},
    {"selectmap/ViewSkin", "alias of ui/hero/ViewSkin"},
    {"selectmap/WindowStage", "alias of ui/campaign/WindowStage", "WindowStageController.OnclickModify"},
    {"selectmap/systemAwaken", "alias of ui/awaken/SystemAwaken"},
    {"selectmap/systemHero", "alias of ui/hero/SystemHero"},
    {"selectmap/systemInventory", "alias of ui/inventory/SystemInventory"},
    {"selectmap/systemSkillTree", "alias of ui/talent/SystemSkillTree"},
    {"selectmap/systemTutorialMain", "the guide"},
    {"ui/arena/Arena", "the arena lobby"},
    {"ui/arena/BoardRow", "a row of the arena's lists"},
    {"ui/arena/DialogEndRank", "the arena's season-end dialog"},
    {"ui/arena/InfoMedal", "the arena's medal information"},
    {"ui/arena/PickDefensive", "the arena's defence picker"},
    {"ui/arena/SystemClearArena", "the arena result"},
    {"ui/arena/UpdownMedalArena", "the arena's medal change"},
    {"ui/awaken/AwakenSkill", "skill awakening"},
    {"ui/awaken/EffStar", "the awakening star effect"},
    {"ui/awaken/EffStep", "the awakening step effect"},
    {"ui/awaken/SystemAwaken", "hero awakening with its stat preview"},
    {"ui/campaign/EnemyCell", "an enemy of the stage window"},
    {"ui/campaign/MapScene", "a map's picture in the stage window"},
    {"ui/campaign/PotionSlot", "a support potion of the stage window"},
    {"ui/campaign/StageBoard", "a board of the stage window"},
    {"ui/campaign/WindowStage", "the stage window", "WindowStageController.OnclickModify"},  // and its picker
    {"ui/events/DailyRewards", "the daily reward calendar"},
    {"ui/events/DayBox", "a day of the reward calendar"},
    {"ui/events/DialogCollect", "the timed daily collect"},
    {"ui/events/EventMissions", "the events hub's event missions"},
    {"ui/events/MissionEventCell", "an event mission's cell"},
    {"ui/events/EventRow", "a row of the event lists"},
    {"ui/events/LuckyCircle", "the lucky wheel"},
    {"ui/events/SuperLuckyCircle", "the super lucky wheel"},
    {"ui/events/SnowmanWheelEvent", "the snowman wheel of the events hub"},
    {"ui/events/ChangeEvent", "the snowman exchange"},
    {"ui/events/BuyKeyBossEvent", "the boss-event keys' purchase"},
    {"ui/events/ExchangeItemEvent", "the limited event's exchange"},
    {"ui/events/GiftBox", "the gift box opened over the limited event's exchange"},
    {"ui/events/GiftBurst", "the gift box's burst"},
    {"ui/events/MonthlyEvent", "the monthly milestone events"},
    {"ui/events/ShopFacility", "the production facilities"},
    {"ui/events/WeeklyEvent", "the weekly milestone events"},
    {"ui/hero/BoxHero", "a hero cell"},
    {"ui/hero/DetailStat", "the hero stat detail"},
    {"ui/hero/EatEnergy", "the energy feeding"},
    {"ui/hero/Library", "the hero library"},
    {"ui/hero/LibraryCard", "a hero card of the library"},
    {"ui/hero/EffExpUp", "the experience effect"},
    {"ui/hero/EffLevelUp", "the level-up effect"},
    {"ui/hero/EffUpSkill", "the skill-up effect"},
    {"ui/hero/PickHero", "the team picker"},
    {"ui/hero/SkillSlot", "a skill of the hero screen"},
    {"ui/hero/StatRow", "a stat row of the hero screen"},
    {"ui/hero/SystemHero", "the hero screen"},
    {"ui/hero/ViewSkin", "the skin preview"},
    {"ui/hero/WalletChip", "a currency of the hero screen's top bar"},
    {"ui/inventory/AffixLine", "an artifact affix line of the item detail panel"},
    {"ui/inventory/BagSlot", "a bag slot"},
    {"ui/inventory/BuySlotBag", "the bag slot purchase"},
    {"ui/inventory/DetailItem", "the item detail panel"},
    {"ui/inventory/GridScroll", "a scrolled grid of the inventory"},
    {"ui/inventory/ItemCell", "the item cell both cells extend"},
    {"ui/inventory/ItemEquiped", "an equipped item cell"},
    {"ui/inventory/ItemHead", "an item's picture on its colour"},
    {"ui/inventory/ItemNotEquip", "a bag item cell"},
    {"ui/inventory/ObjItem", "an item icon"},
    {"ui/inventory/StatLine", "a stat line of the item detail panel"},
    {"ui/inventory/StatRow", "a hero stat row of the inventory"},
    {"ui/inventory/SystemInventory", "the inventory"},
    {"ui/inventory/UpgradePrice", "a price column of the item upgrade"},
    {"ui/inventory/WalletPill", "a currency of the inventory's wallet"},
    {"ui/inventory/WornSlot", "a worn item's slot frame"},
    {"ui/kit/ButtonPrimary", "kit"},
    {"ui/kit/ButtonSecondary", "kit"},
    {"ui/kit/CloseButton", "kit"},
    {"ui/kit/CurrencyBar", "kit"},
    {"ui/kit/DialogFrame", "kit"},
    {"ui/kit/IconButton", "kit"},
    {"ui/kit/Label", "kit"},
    {"ui/kit/ListCell", "kit"},
    {"ui/kit/NoticeDot", "kit"},
    {"ui/kit/NumberCounter", "kit"},
    {"ui/kit/Picture", "kit"},
    {"ui/kit/ProgressBar", "kit"},
    {"ui/kit/RewardToast", "kit"},
    {"ui/kit/ScreenFrame", "kit"},
    {"ui/kit/ScrollList", "kit"},
    {"ui/kit/Slider", "kit"},
    {"ui/kit/StarRow", "kit"},
    {"ui/kit/TabBar", "kit"},
    {"ui/kit/Toggle", "kit"},
    {"ui/mail/MailItemReward", "a reward cell of the mail shown"},
    {"ui/mail/MailRow", "a row of the mail list"},
    {"ui/mail/SystemMail", "the mail box"},
    {"ui/menu/MainMenu", "the main menu", nullptr, "Main"},
    {"ui/menu/MenuTile", "a tile of the main menu"},
    {"ui/menu/ModeTile", "a tile of the modes board"},
    {"ui/pets/PetCell", "a pet's cell"},
    {"ui/pets/SystemPet", "the pets"},
    {"ui/profile/EnterName", "the name entry"},
    {"ui/profile/EnterNameInfo", "the rename dialog"},
    {"ui/profile/InfoCharacter", "the profile screen", "InfoCharacterController.UploadDataUser"},
    {"ui/profile/PickAvatar", "the avatar picker"},
    {"ui/social/CommentBoard", "a hero's comment board"},
    {"ui/social/CommentRow", "a row of the comment board"},
    {"ui/social/DialogRate", "the rating prompt"},
    {"ui/warehouse/ChestCell", "the warehouse's event chests"},
    {"ui/warehouse/EnergyCell", "the warehouse's energy bottles"},
    {"ui/warehouse/MaterialCell", "a cell of the warehouse"},
    {"ui/warehouse/WareHouse", "the warehouse"},
    {"ui/workshop/ItemAwaken", "a candidate of the item awakening"},
    {"ui/workshop/ItemCraft", "a catalogue entry of the craft tab"},
    {"ui/workshop/ItemEnhance", "an item of the upgrade tab"},
    {"ui/workshop/ItemToAwaken", "an item fed to the item awakening"},
    {"ui/workshop/ItemToUpgradeArtifact", "the artifact fed to the artifact upgrade"},
    {"ui/workshop/ItemUpgradeArtifact", "a candidate of the artifact upgrade"},
    {"ui/workshop/MaterialShow", "a material of the workshop's materials tab"},
    {"ui/workshop/RemoveButton", "the remove button of a fed item"},
    {"ui/social/DialogSocial", "the social dialog"},
    {"ui/workshop/SystemAwakenItem", "the item awakening"},
    {"ui/workshop/SystemCraftAndUpgrade", "the workshop"},
    {"ui/workshop/SystemRefreshAffix", "the affix reroll",
     "SystemRefreshAffix.OnclickShowInfo"},  // and its ranges
    {"ui/workshop/SystemUpgradeArtifact", "the artifact upgrade"},
    {"ui/workshop/WayGain", "the ways to gain a material"},
    {"ui/workshop/WayGainDialog", "the ways to gain a reward, over any screen"},
    {"ui/workshop/WorkshopCell", "what the workshop's item cells share"},
    {"ui/shop/ChestCard", "a card of the chest opening"},
    {"ui/shop/ChestCell", "a chest of the shop"},
    {"ui/shop/EventSlot", "a slot of the event shop"},
    {"ui/shop/InfoBuyItem", "the item shop's purchase dialog"},
    {"ui/shop/OfferCell", "an offer of the item shop"},
    {"ui/shop/OpenChest", "the chest opening"},
    {"ui/shop/PackCell", "an energy offer or gem pack of the shop"},
    {"ui/shop/ShopEvent", "the event shop"},
    {"ui/shop/ShopPotion", "the potion shop"},
    {"ui/shop/FirstPurchase", "the first-purchase bonus"},
    {"ui/shop/SystemLimitGift", "the limited gift offer"},
    {"ui/shop/CoolEvent", "the promotions panel of the daily rewards"},
    {"ui/shop/LimitEvent", "the limited hero-pack panel of the daily rewards"},
    {"ui/shop/BuyPackEvent", "the events hub's packs"},
    {"ui/shop/ShopTab", "a tab button of the shop and the events hub"},
    {"ui/shop/SystemShop", "the shop"},
    {"ui/missions/CoinFly", "a coin of the missions' reward fly"},
    {"ui/missions/GemFly", "a gem of the missions' reward fly"},
    {"ui/missions/MissionCell", "a mission cell"},
    {"ui/missions/SoulFly", "a soul stone of the missions' reward fly"},
    {"ui/missions/SystemMission", "the missions screen"},
    {"ui/summon/CardAnimSmall", "a summon card flying to its place"},
    {"ui/summon/CardSummon", "a summoned hero's card"},
    {"ui/summon/LightSummon", "a light of the summon's reveal"},
    {"ui/summon/SummonChance", "the summon's chance table"},
    {"ui/summon/SystemSummon", "the summon screen"},
    {"ui/rewards/DialogInfo", "the reward information dialog"},
    {"ui/talent/EffUpgrade", "the talent upgrade effect"},
    {"ui/talent/SystemSkillTree", "the talent tree", "SystemSkillTreeController.OnclickResetTalent"},
    {"ui/talent/TalentNode", "a node of the talent tree"},
    {"selectmap/ArshaTower", "alias of ui/modes/ArshaTower"},
    {"selectmap/DeadCity", "alias of ui/modes/DeadCity"},
    {"selectmap/GoldDungeon", "alias of ui/modes/GoldDungeon"},
    {"selectmap/WindowKillBoss", "alias of ui/modes/WindowKillBoss"},
    {"ui/modes/ArshaTower", "the tower lobby", "ArshaTower.ClickStartFirstTime"},  // and its team picker
    {"ui/modes/BossTab", "the boss tab of the events hub"},
    {"ui/modes/ClearArshaTower", "the tower result"},
    {"ui/modes/ClearBossEvent", "the boss-event result"},
    {"ui/modes/ClearDeadCity", "the dead-city result"},
    {"ui/modes/ClearGoldDungeon", "the gold-dungeon result"},
    {"ui/modes/DeadCity", "the dead-city lobby"},
    {"ui/modes/DifficultyRow", "the difficulty buttons of a side-mode lobby"},
    {"ui/modes/GoldDungeon", "the gold-dungeon lobby"},
    {"ui/modes/LobbyTop", "the top bar of a side-mode lobby"},
    {"ui/modes/ResultFrame", "the frame of the side modes' results"},
    {"ui/modes/WindowKillBoss", "the boss-event lobby"},
    {"uigp/DropCell", "a drop of the results"},
    {"uigp/systemClearArena", "alias of ui/arena/SystemClearArena"},
    {"uigp/Firework", "the win firework"},
    {"uigp/NewMonster", "the new-monster card"},
    {"uigp/QuickTimePanel", "the quick-time panel"},
    {"uigp/systemLanguage", "the language dialog"},
    {"uigp/systemLose", "the defeat screen"},
    {"uigp/systemModeResult", "a side mode's plain result"},
    {"uigp/systemSetting", "the settings dialog"},
    {"uigp/systemWin", "the win screen"},
    {"uigp/systemWinRaid", "the raid result"},
    {"uigp/systemClearDemo", "the demo battle's board"},
    {"uigp/systemClearChaoGate", "alias of ui/ranked/ChaosGateResult"},
    {"uigp/systemClearWorldBoss", "alias of ui/ranked/WorldBossResult"},
    {"uigp/systemClearArshaTower", "alias of ui/modes/ClearArshaTower"},
    {"uigp/systemClearBossEvent", "alias of ui/modes/ClearBossEvent"},
    {"uigp/systemClearDeadCity", "alias of ui/modes/ClearDeadCity"},
    {"uigp/systemClearGoldDungeon", "alias of ui/modes/ClearGoldDungeon"},
};

// Scenes whose canvas is written in the scene itself, no template: opened as a player reaches them.
const Entry kScenes[] = {
    {"scene GamePlay", "the campaign battle's HUD, on stage 0", nullptr, "GamePlay"},
    {"scene Arena", "the arena battle's HUD, no opponent picked (the refusal)", nullptr, "Arena"},
    {"scene BossEvent", "the boss-event battle's HUD", nullptr, "BossEvent"},
    {"scene ArshaTower", "the tower battle's HUD", nullptr, "ArshaTower"},
    {"scene SelectMap", "the campaign map", nullptr, "SelectMap"},
    {"scene Loading", "the loading gate", nullptr, "Loading"},
    {"scene Login", "the title", nullptr, "Login"},
    {"scene MapExtension", "the hub", nullptr, "MapExtension"},
};

// Faults of screens that are being rebuilt elsewhere (the hero screen, the inventory and its detail
// panel are written by their own generator and are being rewired): reported here, mended with them.
struct Waiting {
    const char* path;    // the template
    const char* object;  // the end of the object's path
    const char* what;
    const char* language = nullptr;  // only in this language; none: in every one
};
const std::vector<Waiting> kWaiting = {};

bool IsWaiting(const std::string& path, const std::string& where, const std::string& language) {
    for (const Waiting& w : kWaiting) {
        std::string end = std::string("/") + w.object;
        if (w.language && language != w.language) continue;
        if (path == w.path && where.size() >= end.size() &&
            where.compare(where.size() - end.size(), end.size(), end) == 0)
            return true;
    }
    return false;
}

bool Covers(const Entry& e, const std::string& path) {
    std::string p = e.path;
    if (!p.empty() && p.back() == '*') return path.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
    return p == path;
}

// Whether the template file's root (or the root of the template it extends) has a rect transform; scenes
// ({"objects": ...}) and data assets ({"type": ...}) are no screens.
bool RootIsRect(const fs::path& content, const std::string& path, int depth = 0) {
    std::ifstream in(content / (path + ".json"));
    nlohmann::json node = nlohmann::json::parse(in, nullptr, false);
    if (!node.is_object() || node.contains("objects") || node.contains("type")) return false;
    for (const auto& c : node.value("components", nlohmann::json::array()))
        if (c.is_object() && c.value("type", "") == "RectTransform") return true;
    auto base = node.find("extends");
    return base != node.end() && base->is_string() && depth < 8 &&
           RootIsRect(content, base->get<std::string>(), depth + 1);
}

std::vector<std::string> ScreenTemplates() {
    fs::path content = RAVUDE_TEST_CONTENT_DIR;
    std::vector<std::string> out;
    for (const char* folder : kScreenFolders) {
        fs::path dir = content / folder;
        std::vector<fs::path> files;
        if (*folder == '\0') {
            for (auto& f : fs::directory_iterator(dir))
                if (f.is_regular_file()) files.push_back(f.path());
        } else {
            for (auto& f : fs::recursive_directory_iterator(dir))
                if (f.is_regular_file()) files.push_back(f.path());
        }
        for (const fs::path& f : files) {
            if (f.extension() != ".json") continue;
            std::string path = fs::relative(f, content).replace_extension().generic_string();
            if (RootIsRect(content, path)) out.push_back(path);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

struct Fault {
    std::string where, what;
};

bool Inside(const engine::Rect& r, const engine::Rect& outer, float slack) {
    return r.x >= outer.x - slack && r.y >= outer.y - slack &&
           r.x + r.width <= outer.x + outer.width + slack && r.y + r.height <= outer.y + outer.height + slack;
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::Rect Clip(const engine::Rect& r, const engine::Rect& c) {
    float x0 = std::max(c.x, r.x), y0 = std::max(c.y, r.y);
    float x1 = std::min(c.x + c.width, r.x + r.width), y1 = std::min(c.y + c.height, r.y + r.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A text's box is too small for it even at the smallest size the text shrinks to (the text's own fit
// rule decides); the message gives what it needs at the size it is drawn at.
std::optional<std::string> Overflow(const engine::Text& text, const engine::RectTransform& rt) {
    if (!text.Overflows()) return std::nullopt;
    engine::Rect rect = rt.rect();
    engine::Vector2 box{rect.width, rect.height};
    const auto& lines = text.Layout(text.wrap() ? box.x : 0, text.FittedFontSize());
    float width = 0, height = 0;
    for (const auto& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    return "text \"" + text.DisplayedText() + "\" needs " + std::to_string(static_cast<int>(width + 0.5f)) +
           " x " + std::to_string(static_cast<int>(height + 0.5f)) + " at size " +
           std::to_string(text.FittedFontSize()) + " but its box is " +
           std::to_string(static_cast<int>(box.x)) + " x " + std::to_string(static_cast<int>(box.y));
}

// Walks what the screen shows: active objects not faded out, clipped by the rect masks above them.
void Inspect(engine::Transform* t, std::optional<engine::Rect> clip, const engine::Rect& screen,
             std::vector<Fault>& faults) {
    engine::GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
    if (engine::CanvasGroup::AlphaOf(go) <= 0.001f) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    if (!rt) return;
    engine::Rect r = rt->WorldRect();
    if (auto* mask = go->GetComponent<engine::RectMask>(); mask && mask->enabled())
        clip = clip ? Clip(r, *clip) : r;
    engine::Rect seen = clip ? Clip(r, *clip) : r;

    bool widget = false;
    for (auto& c : go->components()) {
        auto* b = dynamic_cast<engine::Behaviour*>(c.get());
        if (!b || !b->enabled()) continue;
        if (dynamic_cast<engine::Selectable*>(b)) widget = true;
        if (auto* text = dynamic_cast<engine::Text*>(b); text && !text->DisplayedText().empty()) {
            widget = true;
            if (auto why = Overflow(*text, *rt)) faults.push_back({engine::ObjectPath(go), *why});
        }
    }
    // A box parked wholly off the screen (a board waiting to slide in) is not shown; one the edge cuts is.
    if (widget && seen.width > 0 && seen.height > 0 && Overlaps(seen, screen) && !Inside(seen, screen, 1.0f))
        faults.push_back({engine::ObjectPath(go), "cut by the screen's edge: " + std::to_string(int(seen.x)) +
                                                      ", " + std::to_string(int(seen.y)) + " size " +
                                                      std::to_string(int(seen.width)) + " x " +
                                                      std::to_string(int(seen.height))});
    for (engine::Transform* child : t->children()) Inspect(child, clip, screen, faults);
}

struct ScreenSize {
    int width, height;
};

// A fresh world for one screen at one size.
class ScreenWorld {
public:
    explicit ScreenWorld(ScreenSize size, std::string contentDir = RAVUDE_TEST_CONTENT_DIR,
                         const std::string& language = services::Platform::kFallbackLanguage) {
        auto base = fs::temp_directory_path() / "ravude-test";
        fs::create_directories(base);
        std::string tmpl = (base / "screensXXXXXX").string();
        dataDir_ = mkdtemp(tmpl.data()) ? tmpl : (base / "screens").string();
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 1;
        o.contentDir = std::move(contentDir);
        o.dataDir = dataDir_;
        o.screenWidth = size.width;
        o.screenHeight = size.height;
        engine_ = std::make_unique<engine::Engine>(o);
        // The texts by key, in English as a first launch shows them, or in the language asked for.
        languageSet_ = services::Platform::Get().localization().SetLanguage(language);
    }
    ~ScreenWorld() {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
    engine::Engine& engine() { return *engine_; }
    bool languageSet() const { return languageSet_; }

    // Takes every object away (what a screen opened beside itself, a scene's objects that outlive their
    // scene too), so the next screen opens in a world as empty as a new one.
    void Clear() {
        for (engine::GameObject* root : engine_->RootObjects()) engine_->Destroy(root);
        engine_->Frame();
    }

    // The game's canvas: the whole reference resolution on the screen, room added on the longer side.
    engine::Canvas* MakeCanvas() {
        engine::GameObject* o = engine_->CreateGameObject("Canvas");
        o->AddComponent<engine::RectTransform>();
        auto* c = o->AddComponent<engine::Canvas>();
        c->SetReferenceResolution({1280, 720});
        c->SetMatchWidthOrHeight(0.5f);
        c->SetScreenMatchMode(engine::Canvas::ScreenMatchMode::Expand);
        c->SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
        return c;
    }

private:
    std::string dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    bool languageSet_ = false;
};

// Calls "Component.Method" on the first such component of the tree; false when there is none.
bool Call(engine::GameObject* root, const std::string& what) {
    std::string type = what.substr(0, what.find('.')), method = what.substr(what.find('.') + 1);
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
    if (!info || !info->methods.count(method)) return false;
    std::vector<engine::Transform*> open{root->transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        for (auto& c : t->gameObject()->components())
            if (c->TypeName() == type) {
                info->methods.at(method)(c.get());
                return true;
            }
        for (engine::Transform* child : t->children()) open.push_back(child);
    }
    return false;
}

// Opens one template (and taps on to the view behind it, if the entry names one) and returns what is
// wrong with it.
// Everything shown: the screen and whatever it opened over itself, on every canvas.
void InspectAll(ScreenWorld& world, ScreenSize size, std::vector<Fault>& out) {
    const engine::Rect bounds{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    if (auto* ui = world.engine().FindModule<engine::UiEvents>())
        for (engine::Canvas* c : ui->Canvases())
            if (c->isRootCanvas()) Inspect(c->transform(), std::nullopt, bounds, out);
}

std::vector<Fault> Open(ScreenWorld& world, const std::string& path, const Entry& entry, ScreenSize size) {
    struct ClearAfter {
        ScreenWorld& world;
        ~ClearAfter() { world.Clear(); }
    } clear{world};
    std::vector<Fault> faults;
    engine::GameObject* screen = nullptr;
    if (entry.scene) {
        if (!world.engine().scenes().LoadSceneNow(entry.scene))
            return {{path, "scene does not load: " + world.engine().scenes().LastError()}};
        screen = world.engine().Find("Canvas");
    } else {
        engine::Canvas* canvas = world.MakeCanvas();
        engine::GameObject* t = world.engine().resources().LoadTemplate(path);
        if (!t) return {{path, "does not load: " + world.engine().resources().LastError()}};
        // A screen that is a canvas of its own goes on the screen as it is; any other under the canvas.
        screen = t->GetComponent<engine::Canvas>() ? world.engine().Instantiate(t)
                                                   : world.engine().Instantiate(t, canvas->transform());
    }
    if (!screen) return {{path, "cannot be made"}};
    world.engine().RunSeconds(1.5f);  // open tweens, slides and first counts are over by then
    InspectAll(world, size, faults);
    if (entry.then) {
        if (!Call(screen, entry.then)) return {{path, std::string("has no ") + entry.then}};
        world.engine().RunSeconds(1.5f);
        std::vector<Fault> behind;
        InspectAll(world, size, behind);
        for (Fault& f : behind)
            faults.push_back({f.where, "after " + std::string(entry.then) + ": " + f.what});
    }
    return faults;
}

// The check itself, on a screen with one fault of each kind beside boxes that are fine.
TEST(EveryScreen, TheCheckFindsCutBoxesAndOverflowingTextsButNotWhatIsNotShown) {
    ScreenWorld world({1280, 720}, std::string(RAVUDE_TEST_FIXTURES_DIR) + "/screens");
    engine::Canvas* canvas = world.MakeCanvas();
    engine::GameObject* t = world.engine().resources().LoadTemplate("templates/Faulty");
    ASSERT_NE(t, nullptr) << world.engine().resources().LastError();
    world.engine().Instantiate(t, canvas->transform());
    world.engine().Frame();
    std::vector<Fault> faults;
    Inspect(canvas->transform(), std::nullopt, {0, 0, 1280, 720}, faults);
    std::map<std::string, std::string> by;
    for (const Fault& f : faults) by[f.where.substr(f.where.rfind('/') + 1)] += f.what + "; ";
    // The button half over the right edge; the long line; the wrapped text taller than its box. A
    // board parked off the screen, an inactive text and rows inside or wholly outside a mask are not shown
    // cut, and the mask's half-visible row is cut by the mask, not the screen.
    ASSERT_EQ(by.size(), 3u) << [&] {
        std::string s;
        for (auto& [k, v] : by) s += "\n  " + k + ": " + v;
        return s;
    }();
    EXPECT_NE(by["CutButton"].find("screen's edge"), std::string::npos);
    EXPECT_NE(by["Overflowing"].find("its box is 60 x 30"), std::string::npos);
    EXPECT_NE(by["TooManyLines"].find("its box is 120 x 30"), std::string::npos);
}

// A button bound to a method its component does not have (the defeat screen has no Next) stops the
// template's load, naming the file, the object, the call and the method, instead of failing the tap.
TEST(EveryScreen, ATemplateBoundToAMethodThatDoesNotExistDoesNotOpen) {
    ScreenWorld world({1280, 720}, std::string(RAVUDE_TEST_FIXTURES_DIR) + "/screens");
    const Entry entry{"templates/UnboundCall", "a button bound to no method"};
    std::vector<Fault> faults = Open(world, entry.path, entry, {1280, 720});
    ASSERT_EQ(faults.size(), 1u);
    for (const char* part :
         {"does not load", "templates/UnboundCall.json", "object 'UnboundCall/Board/BtnNext",
          "onClick.calls[0].method", "'SystemLoseController' has no method 'OnclickNext'"})
        EXPECT_NE(faults[0].what.find(part), std::string::npos) << part << " not in: " << faults[0].what;
}

TEST(EveryScreen, EachTemplateOfTheScreenFoldersHasAnEntry) {
    std::vector<std::string> missing;
    for (const std::string& path : ScreenTemplates())
        if (std::none_of(std::begin(kScreens), std::end(kScreens),
                         [&](const Entry& e) { return Covers(e, path); }))
            missing.push_back(path);
    EXPECT_TRUE(missing.empty()) << "screen templates without an entry in kScreens: " << [&] {
        std::string s;
        for (auto& m : missing) s += "\n  " + m;
        return s;
    }();
    // And no entry names a template that is gone.
    std::vector<std::string> all = ScreenTemplates();
    for (const Entry& e : kScreens)
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const std::string& p) { return Covers(e, p); }))
            << e.path << " is listed but is no screen template";
}

// The languages the game offers: the text files of the localization folder ("English.json", ...).
std::vector<std::string> Languages() {
    std::vector<std::string> out;
    for (auto& f : fs::directory_iterator(fs::path(RAVUDE_TEST_CONTENT_DIR) / "localization"))
        if (f.is_regular_file() && f.path().extension() == ".json") out.push_back(f.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

class EveryScreenIn : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScreenIn, OpensWithEveryReferenceInsideTheScreenAndEveryTextInItsBox) {
    const std::string& language = GetParam();
    for (ScreenSize size : {ScreenSize{1280, 720}, ScreenSize{2340, 1080}}) {
        ScreenWorld world(size, RAVUDE_TEST_CONTENT_DIR, language);
        ASSERT_TRUE(world.languageSet()) << "no texts for " << language;
        auto check = [&](const std::string& path, const Entry& entry) {
            for (const Fault& f : Open(world, path, entry, size))
                if (!IsWaiting(path, f.where, language))
                    ADD_FAILURE() << path << " in " << language << " at " << size.width << " x "
                                  << size.height << ": " << f.where << ": " << f.what;
        };
        for (const std::string& path : ScreenTemplates()) {
            const Entry* entry = nullptr;
            for (const Entry& e : kScreens)
                if (Covers(e, path)) entry = &e;
            if (entry) check(path, *entry);  // one without is reported by the test above
        }
        for (const Entry& e : kScenes) check(e.path, e);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenIn, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
