/*
 * Plays the end of a campaign stage as a chain: the banner drops, the board moves in, the mission
 * rows fill one by one and the battle time counts up. Timers, tweens and a coroutine start the
 * steps, and a missing banner or board is skipped so that the chain goes on. The battle is reached
 * through a reference that may be empty, so its readers have a fallback. The buttons hand their
 * action to Leave, and the screen's close motion runs it and stays open if it fails.
 */
#include "meta/results/CampaignResultScreen.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/results/ICampaignResultOwner.h"
#include "framework/util/ResourceTemplate.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/ScreenPlacement.h"
#include "meta/campaign/TextMissionGamePlay.h"
#include "meta/results/ResultDropCell.h"
#include "ui/notices/NotificeController.h"

namespace {

// The height the banner leaves to, well above its resting 0; the board itself moves to 0.
constexpr float kBoardOutY = 1500;
// Shared by the board's scale and its move, so that both end together.
constexpr float kBoardMove = 0.25f;
constexpr float kBannerOut = 0.5f;
constexpr float kMissionStep = 0.3f;

}  // namespace

// The board's open: a scale to its full size while it moves in (ShowBoard).
CampaignResultScreen::CampaignResultScreen() : Screen({.openFrom = 1, .openSeconds = kBoardMove}) {}

// Call this before the steps that read these values: the mission rows, the time count and the
// replay. A mission entry counts as met when it is not 0.
void CampaignResultScreen::SetUp(int stage, ICampaignResultOwner* battle,
                                 std::shared_ptr<StageInfo> stageInfo, const std::array<int, 3>& missions) {
    curStage = stage;
    _UIGamePlay = battle;
    _stageInfo = std::move(stageInfo);
    isCompleteMission = missions;
}

void CampaignResultScreen::Fields(engine::FieldVisitor& f) {
    f("curStage", curStage);
    f("Board", Board);
    f("banner", banner);
    f("starBanner", starBanner);
    f("pointParentItem", pointParentItem);
    f("textMission", textMission);
    f("textTimeDuration", textTimeDuration);
    f("textCoin", textCoin);
    f("checkMission", checkMission);
    f("imgMission", imgMission);
    f("ItemDropShow", ItemDropShow);
    f("MaterialDropShow", MaterialDropShow);
}

void CampaignResultScreen::Enabled() {
    GameManager& gm = GameManager::Get();
    gm.countPlay += 1;
    gm.countShowPromo += 1;
}

// Minutes are not split into hours and a negative time shows as zero: 65 gives "01:05", 600 gives
// "10:00" and 3600 gives "60:00".
std::string CampaignResultScreen::TimeText(int seconds) {
    seconds = std::max(seconds, 0);
    const int minutes = seconds / 60, rest = seconds % 60;
    return (seconds < 600 ? "0" : "") + std::to_string(minutes) + (rest < 10 ? ":0" : ":") +
           std::to_string(rest);
}

// Groups equal ids into (id, count) pairs in order of first appearance, so 3, 5, 3 gives (3, 2),
// (5, 1). The drop cells are created in this order.
std::vector<std::pair<int, int>> CampaignResultScreen::checkNumberInList(const std::vector<int>& ids) {
    std::vector<std::pair<int, int>> counts;
    for (int id : ids) {
        auto it = std::find_if(counts.begin(), counts.end(), [id](const auto& c) { return c.first == id; });
        if (it == counts.end())
            counts.emplace_back(id, 1);
        else
            ++it->second;
    }
    return counts;
}

// Whole seconds, rounded down; 0 once the battle is gone.
int CampaignResultScreen::ElapsedSeconds() const {
    const ICampaignResultOwner* battle = _UIGamePlay.Get();
    if (!battle) return 0;
    return std::max(static_cast<int>(battle->BattleSeconds()), 0);
}

void CampaignResultScreen::ShowItemDrop() {
    engine::Transform* parent = pointParentItem.Get();
    if (!parent) parent = transform();
    // Clones a cell under the parent and resets its position and scale, so that the template's own
    // placement does not carry over. An unset template adds no cell.
    auto place = [&](const engine::Ref<ResultDropCell>& cellTemplate, const std::string& picture, int count,
                     int materialCode, const std::string& itemPicture) {
        const ResultDropCell* original = cellTemplate.Get();
        if (!original) return;
        engine::GameObject* cell = gameObject()->engine().Instantiate(original->gameObject(), parent);
        cell->transform()->SetLocalPosition({0, 0, 0});
        cell->transform()->SetLocalScale({1, 1, 1});
        auto* shown = cell->GetComponent<ResultDropCell>();
        shown->Show(picture, count);
        shown->SetInfo(materialCode, itemPicture);
    };
    for (const auto& item : DataController::Get().ItemDropShow) {
        if (!item) continue;
        auto entry =
            DataController::Get().GetInfoItemBytype(item->type, item->levelID, item->colour, item->heroID);
        if (!entry) {
            engine::Log::Error(
                "result screen: a dropped item has no catalogue entry (type {}, set {}, colour {})",
                item->type, item->levelID, item->colour);
            // An item without a catalogue entry has no picture name, so it is logged and left out
            // while the rest still show.
            continue;
        }
        // Items get one cell each, with count 0 and material code -1; materials below are grouped,
        // with their id as the code and no item picture.
        place(ItemDropShow, "ImageItem/" + entry->nameImage, 0, -1, entry->nameImage);
    }
    for (const auto& [id, count] : checkNumberInList(GameManager::Get().AllDropMaterial))
        place(MaterialDropShow, "ImageMaterial/Material" + std::to_string(id), count, id, "");
}

// Both times run from this call, so completeAfter is not added to the drop: with 1 and 1.5,
// AnimComplete comes half a second after the banner lands.
void CampaignResultScreen::PlayBanner(float dropSeconds, float completeAfter) {
    engine::GameObject* b = banner.Get();
    if (!b) {
        // Without a banner the wait is kept, as the rest of the sequence hangs on AnimComplete.
        engine::Tweens::Current().After(completeAfter, [this] { AnimComplete(); }).Bind(gameObject());
        return;
    }
    if (auto* rect = b->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 200});
    engine::Tweens::Current()
        .LocalMoveYTo(b->transform(), 0, dropSeconds)
        .Easing(engine::Ease::OutBounce)
        .Bind(b);
    engine::Tweens::Current().After(completeAfter, [this] { AnimComplete(); }).Bind(gameObject());
}

void CampaignResultScreen::ShowBoard() {
    if (engine::GameObject* b = banner.Get())
        engine::Tweens::Current()
            .LocalMoveYTo(b->transform(), kBoardOutY, kBannerOut)
            .Easing(engine::Ease::Linear)
            .Bind(b);
    engine::GameObject* board = Board.Get();
    if (!board) {
        AfterMoveY();
        return;
    }
    board->SetActive(true);
    // Hands over the callback kept in boardShown_, which is moved out and so serves one opening.
    Screen::OpenMotion(std::move(boardShown_));
    engine::Tweens::Current().LocalMoveYTo(board->transform(), 0, kBoardMove).Bind(board);
}

void CampaignResultScreen::AfterMoveY() {
    StartCoroutine(CheckMission());
}

// Rows fill 0.3, 0.6 and 0.9 seconds after the start, and the time count begins after the last.
// The tick needs both sprites, index 0 for unmet and 1 for met; without them the row's text is
// still set.
engine::Routine CampaignResultScreen::CheckMission() {
    for (int i = 0; i < 3; ++i) {
        co_await engine::WaitForSeconds{kMissionStep};
        if (auto* texts = textMission.Get()) texts->SetNamePerMission(curStage, i);
        if (static_cast<size_t>(i) < checkMission.size() && imgMission.size() >= 2)
            if (auto* tick = checkMission[static_cast<size_t>(i)].Get())
                tick->SetSprite(imgMission[MissionMet(i) ? 1 : 0]);
    }
    SetTextTime(CountSeconds());
}

bool CampaignResultScreen::MissionMet(int slot) const {
    return slot >= 0 && slot < 3 && isCompleteMission[static_cast<size_t>(slot)] != 0;
}

void CampaignResultScreen::SetTextTime(float seconds) {
    if (auto* t = textTimeDuration.Get()) t->gameObject()->SetActive(true);
    engine::Engine::Current().Module<engine::Audio>().PlayGroup("UISFX", "expScroll");
    // Read once, so the count runs to a fixed end even if the battle's clock moves on.
    const float target = static_cast<float>(ElapsedSeconds());
    SetTime(0);
    engine::Tweens::Current()
        .Between<float>(0, target, seconds, [this](float v) { SetTime(static_cast<int>(v)); })
        .Easing(engine::Ease::Linear)
        .WhenDone([this, target] {
            // Intermediate values are cut to whole seconds, so the exact target is written before
            // the next step starts.
            SetTime(static_cast<int>(target));
            AfterTime();
        })
        .Bind(gameObject());
}

void CampaignResultScreen::SetTime(int seconds) {
    _time = seconds;
    if (auto* t = textTimeDuration.Get()) t->SetText(TimeText(seconds));
}

engine::GameObject* CampaignResultScreen::DialogParent() const {
    if (const ICampaignResultOwner* battle = _UIGamePlay.Get())
        if (engine::Transform* mid = battle->PointMid()) return mid->gameObject();
    return gameObject();
}

void CampaignResultScreen::ShowNotifice(int type) {
    NotificeController::Open(notice_, DialogParent(), type, NotificeController::Kind::Dialog);
}

bool CampaignResultScreen::SpendEnergy(int stage) {
    ICampaignResultOwner* battle = _UIGamePlay.Get();
    // The battle's answer is inverted: true from checkEnergyListHero means refusal. With no battle
    // the stage is refused too.
    return battle && !battle->checkEnergyListHero(stage);
}

// The action must be stored before Close, because CloseMotion picks it up from leave_.
void CampaignResultScreen::Leave(std::function<bool()> go) {
    leave_ = std::move(go);
    Close();
}

// Replaces the usual closing animation and does not run the closed callback it is given. The
// action is moved out and cleared first, so it runs once; a close with no action, or one that
// returns false, keeps the screen open for another try.
void CampaignResultScreen::CloseMotion(std::function<void()>) {
    std::function<bool()> go = std::move(leave_);
    leave_ = nullptr;
    if (!go || !go()) KeepOpen();
}

bool CampaignResultScreen::GoLoading(int indexLoading) {
    // Set before the load, so the new scene can already read it: 0 from the menu button, 1 for
    // playing a stage.
    GameManager::Get().indexLoading = indexLoading;
    if (gameObject()->engine().scenes().LoadScene("Loading")) return true;
    engine::Log::Error("result screen: the scene \"Loading\" did not load");
    return false;
}

bool CampaignResultScreen::PlayStage(int stage) {
    // Energy comes first, so a refusal leaves the current stage number unchanged and shows the
    // notice over the open screen.
    if (!SpendEnergy(stage)) {
        ShowNotifice(kNoticeNotEnoughEnergy);
        return false;
    }
    GameManager::Get().stage = stage;
    return GoLoading(1);
}

void CampaignResultScreen::OnclickMenu() {
    Leave([this] { return GoLoading(0); });
}

void CampaignResultScreen::OnclickReplay() {
    Leave([this] { return PlayStage(curStage); });
}

void CampaignResultScreen::OnclickSelectMap() {
    Leave([this] {
        // No scene is loaded here: the door is placed over the battle's middle point, or over this
        // screen without one, and its creation alone counts as success.
        engine::GameObject* door = BrackwynGames::Util::InstantiateTemplate(kDoorTransition, DialogParent());
        if (!door) {
            engine::Log::Error("result screen: the door transition did not load");
            return false;
        }
        campaign::PlaceChild(door, DialogParent());
        return true;
    });
}
