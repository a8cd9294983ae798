#pragma once
// ArenaController: the arena lobby (template "SelectMap/Arena"), opened by the main menu once the arena's
// configuration was answered. It shows the player's standing (medal, rank, wins and losses, keys, PvP
// coins, the season's time left), the defence team and its power, three tabs (opponents, top list,
// history), the PvP-coin shop, the paid refresh and key reset, and starts a battle against the picked
// opponent. Everything shared lives on the back end (ArenaProtocol): the lobby spends and grants on the
// device only after the back end answered success, shows notice 22 when no answer came and 21 for a
// refusal or a reply it cannot read, and closes where the call's failure leaves it nothing to show.
// A player without a record is registered first, after the name entry when no name was chosen yet; a
// record of an older season is brought into the running one first, with the season-end dialog and mail.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "online/arena/ArenaProtocol.h"
#include "online/arena/ArenaRules.h"
#include "ui/kit/FrameSlides.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"
#include "ui/kit/TeamModify.h"
#include "ui/menu/IMainMenu.h"
#include "ui/widgets/EnterNameChaoGate.h"

namespace services {
class HttpClient;
}

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class BoardHistory;
class NotificeController;
class PickHero;
class SetDataRavude;

class ArenaController : public ravude::ui::Screen,
                        public IMenuScreen,
                        public IConfiguredScreen,
                        public INameOwner,
                        public ITeamOwner {
public:
    static constexpr const char* kTemplate = "SelectMap/Arena";
    static constexpr const char* kDefencePicker = "SelectMap/PickDefensive";
    static constexpr const char* kSeasonEnd = "_UI/Dialog/DialogEndRank";
    static constexpr const char* kMedalOverlay = "SelectMap/UpdownMedalArena";
    static constexpr const char* kMedalInfo = "SelectMap/InfoMedal";
    static constexpr const char* kDumpSection = "arenaLobby";
    static constexpr int kNoticeRefused = 21, kNoticeNoConnection = 22, kNoticeNoKey = 24,
                         kNoticeKeysLeft = 33, kNoticeNoGem = 13;
    static constexpr int kArenaMode = 4;
    // How long a call may wait for its reply before it counts as refused.
    static constexpr float kReplySeconds = 15;

    // Widgets, bound in the template.
    engine::Ref<engine::Text> _textName, _textLevelTeam, _textForceBattle, textKey, _textCoinPVP,
        _textTotalWin, _textTotalLose, _textCurrentWin, _textCurrentLose, _textYourRank, arenaRemain,
        textNoHistory, _textStarThua, textPrice, textNumber, textName, textDes, textUseto;
    engine::Ref<engine::Image> ImageAvatar, ImageFlag, ImageMedal, ImageOffer;
    std::vector<engine::Ref<engine::Image>> ImageStar, allButton;
    std::vector<engine::Ref<engine::GameObject>> systemAll;
    engine::Ref<engine::GameObject> starRank, starThua, btnstart, pickerArea, NotificeBuyKey, _btnResetKey,
        UIShop, InfoBuy, Loading, _progressSeason, RetryPanel;
    std::vector<engine::Ref<BoardHistory>> competitorRows, rankRows, historyRows;
    // The frames that slide: the top bar, the player's column, the tabs' column.
    engine::Ref<engine::RectTransform> top, left, right;
    std::vector<std::string> spriteBtnAll{"Ui/ItemBg3", "Ui/ItemBg0"};  // [0] selected tab, [1] not

    // Buttons.
    void OnclickBattle();
    void OnclickRanking();
    void OnclickHistory();
    void OnclickStart();
    void OnclickClosePickHero();
    void OnclickPickDefensive();
    void OnclickPickCompetitor(int id);
    void OnclickRefreshCompetitor();
    void OnclickRefresh();
    void OnclickOKBuyKey();
    void OnclickNo();
    void OnclickShop();
    void OnclickCloseShop();
    void OnclickBuyItemShop(int idShop);
    void OnclickOKBuy();
    void OnclickNoBuy();
    void OnclickMedal();
    void OnclickModify();
    void OnclickBack() { Close(); }

    // The defence picker's confirm.
    void UpdateDefensive(const std::vector<int>& heroDef);
    // Registration with the accepted name.
    void Send(const std::string& name);

    // IMenuScreen, IConfiguredScreen, INameOwner.
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) override;
    void SetServerConfig(const std::string& reply) override;
    void AcceptName(const std::string& name) override { Send(name); }
    // ITeamOwner: back from the hero screen, the attack team's picker and the defence's power again.
    void SetAgainPower() override;
    void SetSkeletonAgain() override;

    // What the lobby holds, for its tests and the dump.
    int Keys() const { return numberKey; }
    int Coins() const { return numberCoinArena; }
    int Tab() const { return tab_; }
    bool Busy() const { return busy_ > 0; }
    bool HasData() const { return hasData_; }
    const std::vector<DataUserArena>& Competitors() const { return listCompetitor; }
    const std::vector<DataUserArena>& TopRanking() const { return listTopRanking; }
    const std::vector<ArenaProtocol::InfoHistoryArena>& History() const { return listsHistory; }
    const std::vector<int>& Defence() const { return ravudeDefArena; }
    // Whether the frames have slid in (or are sliding in), and the attack team's picker with them.
    bool FramesIn() const { return !slides_.IsAway(slideLeft_); }
    bool PickerIn() const { return numberStart == 1; }
    int LastNotice() const { return lastNotice_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShow() override;
    void Update() override;
    void CloseMotion(std::function<void()> closed) override;
    void OnClosed() override;
    void OnDestroy() override;

private:
    engine::Routine GetUserData();
    engine::Routine SendmyRank();
    engine::Routine FetchCompetitors(bool opening, bool paid);
    engine::Routine FetchRanking();
    engine::Routine FetchHistory();
    engine::Routine PostUpdateDefensive(std::vector<int> formation, std::vector<int> before);
    engine::Routine PostEnterBattle();
    engine::Routine PostBuy(int idShop);
    engine::Routine PostResetKeys();
    // The client for the next call, its wait for a reply limited to kReplySeconds of real time; Begin
    // takes the call (spinner up) and gives the client its usual wait back.
    services::HttpClient& Http();
    std::shared_ptr<services::HttpRequest> Begin(std::shared_ptr<services::HttpRequest> request);
    void End();
    void ShowNotifice(int type);
    // A failure the lobby cannot go on from: its notice, then the lobby closes.
    void Fail(int type);
    // Whether a reply ends the call: no answer closes the lobby with notice 22, a refusal shows 21.
    bool Stop(ArenaProtocol::Outcome outcome);
    void SelectTab(int t);
    void SetMedalPVP();
    void CheckChangeMedal(int current, bool newSeason);
    void ShowStanding();
    void ShowSeasonEnd(int oldStars);
    void FillCompetitors();
    void ShowPicker(bool in);
    // The entry slide, once the lobby knows what to show.
    void SlideIn();
    void ShowDefencePower();
    ArenaProtocol::Upload OwnUpload(const std::vector<int>& formation);
    std::string Url() const;
    std::string DumpJson() const;

    int numberKey = 0, numberCoinArena = 0, numberStart = 0, _idShop = -1;
    std::vector<int> ravudeDefArena{-1, -1, -1};
    std::string Mycountry, MytimeZone;
    std::vector<DataUserArena> listCompetitor, listTopRanking;
    std::vector<ArenaProtocol::InfoHistoryArena> listsHistory;
    int currentSeason_ = 0, minutesLeft_ = 0, minutesRun_ = 0;
    int tab_ = 0, busy_ = 0, lastNotice_ = -1;
    bool hasData_ = false;
    bool limited_ = false;
    int dumpSection_ = 0;
    std::chrono::milliseconds usualWait_{0};
    std::shared_ptr<services::HttpRequest> pending_;
    ravude::ui::Owner<IMainMenu> menu_;
    engine::Ref<engine::GameObject> popupPoint_;
    engine::Ref<NotificeController> notice_;
    engine::Ref<PickHero> picker_;
    ravude::ui::FrameSlides slides_;
    int slideTop_ = -1, slideLeft_ = -1, slideRight_ = -1, slidePicker_ = -1;
    engine::Ref<SetDataRavude> calc_;
};
