#pragma once
// ChaoGateController: the chaos gate's lobby ("SelectMap/ChaoGate"), opened by the main menu once the
// player is signed in. It keeps no keys of its own: on opening it reads the player's record from the back
// end, registers a new player (asking for a public name first when the profile has none, or only a
// "user_" one, and asking the arena's country and time-zone lookup for the player's place, which the
// registration sends) and performs the daily refresh the record asks for; then it shows the keys, the chaos
// coins, the countdown to the daily reset at 21:01, the top list with the player's rank, the rank reward with
// its claim (paid once, by the back end's word), the shop and the attack team. Start spends a key on the back
// end and loads the run. A refusal shows notice 21 and the lobby stays; no connection shows notice 22 and
// closes the lobby; nothing is retried by itself and nothing is spent before the back end agreed.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "online/ranked/RankedCalls.h"
#include "online/ranked/RankedRecords.h"
#include "services/HttpRequest.h"
#include "ui/kit/FrameSlides.h"
#include "ui/kit/Screen.h"
#include "ui/kit/TeamModify.h"
#include "ui/menu/IMainMenu.h"
#include "ui/widgets/EnterNameChaoGate.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ShopChaoGateController;
namespace ranked {
class RankRewardBoard;
}

class ChaoGateController : public ravude::ui::Screen,
                           public IMenuScreen,
                           public INameOwner,
                           public ITeamOwner {
public:
    static constexpr const char* kTemplate = "SelectMap/ChaoGate";
    static constexpr int kTopRows = 10;

    engine::Ref<engine::Text> TextKey, TextCoinChao, textMyRankingNow, textRankReward, _resetTimeTxt;
    engine::Ref<engine::GameObject> UIShop, UIRank, UIReward, _btnClaim, rowParent, rowTemplate;
    std::vector<engine::Ref<engine::Image>> teamIcons;
    engine::Ref<ShopChaoGateController> _shop;
    engine::Ref<engine::RectTransform> top, left, right;  // the frames that slide
    engine::Ref<ranked::RankRewardBoard> _rewardBoard;    // what each rank band earns, in the reward view

    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) override;
    void AcceptName(const std::string& name) override { Send(name); }

    void Send(const std::string& name);
    void OnclickStart();
    void OnclickBack() { Close(); }
    void OnclickShop();
    void OnclickRank();
    void OnclickCloseShopAndRank();
    void OnclickViewReward();
    void OnclickCloseViewReward();
    void OnclickClaimReward();
    // The hero screen over the lobby; back from it, the team again (the lobby shows no figures).
    void OnclickModify();
    void SetAgainPower() override { ShowTeam(); }
    void SetSkeletonAgain() override {}
    // The mode's information dialog, under the menu's middle anchor (the lobby's own when no menu opened
    // it), and a reward's information dialog under the lobby.
    void ShowInfoChaosGate();
    void ShowInfoItem(int id);
    // The lobby's numbered banner (the shop's notices too).
    void ShowNotifice(int number);

    int Keys() const { return numberKey; }
    int Rank() const { return yourRank; }
    bool Busy() const { return !pending_.empty(); }
    bool Gone() const { return lost_; }
    bool NameAsked() const { return nameAsked_; }
    int RowsShown() const;
    // Whether the frames have slid in (or are sliding in).
    bool FramesIn() const { return slidIn_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void PreShow() override;
    void Update() override;
    void CloseMotion(std::function<void()> closed) override;
    void OnClosed() override;

private:
    enum class Call { Record, Refresh, Lookup, Create, Top, MyRank, Claim, Spend };
    void Begin(Call call, std::shared_ptr<services::HttpRequest> request);
    void Finished(Call call, const services::HttpRequest& reply);
    void ReadRecord(const std::string& body);
    void Register();
    void AskName();
    void SetText();
    void SetTextRanking();
    void ShowTeam();
    void FillTop(const std::vector<ranked::DataUserChaoGate>& rows);
    void Tick();
    void ConnectionLost();
    // The entry slide, once the opening calls are answered.
    void SlideIn();
    engine::GameObject* Anchor() const;

    std::map<Call, std::shared_ptr<services::HttpRequest>> pending_;
    ranked::RankedCalls calls_;
    ranked::RankedDump dump_;
    ravude::ui::Owner<IMainMenu> menu_;
    engine::GameObject* menuPoint_ = nullptr;
    std::vector<engine::Ref<engine::GameObject>> rows_;
    ravude::ui::FrameSlides slides_;
    bool slidIn_ = false;
    int numberKey = 0, yourRank = 0, rankReward = 0, isReward = 0, _timeCD = 0;
    int coinChaoReward = 0, gemReward = 0;
    int timer_ = 0;
    bool nameAsked_ = false;
    bool lost_ = false;  // the connection failed: the lobby is going
    std::string MyName, Mycountry, MytimeZone;
};
