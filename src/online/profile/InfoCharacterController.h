#pragma once
// InfoCharacterController: the profile screen ("SelectMap/InfoCharacter"), opened by the main menu's player
// button. It shows the player's coins, gems, soul stones and energy, the team level and experience, the
// cups collected, the account id (or that none is bound), the arena record with its medal, the avatar and
// the name, all read once when it opens (ProfileRules); the avatar and the name are shown again when they
// change. From it the player picks an avatar (PickAvatar), renames the player (EnterNameInfo; the name
// travels with the next upload) and copies the profile to or from the cloud:
//   choice      the upload or download panel: the player picks the network (a profile bound to one
//               network uploads only through it);
//   comparison  after the sign-in and the fetch (CloudCopy: the same path as the title's restore; a first
//               copy is registered, asking for a name the player never chose), this device's and the
//               copy's team level, coins, gems and name side by side;
//   confirm     the second question; its button overwrites the copy with this device's profile (then the
//               three panels close and "Notification/saveDataServerSuccess" shows) or restores the copy
//               onto this device, all but its event missions and event progress (copies of versions 1.0.1
//               and before reset the talents), and the main menu loads anew.
// Each panel hides with its close button; Escape closes the newest open panel, then the screen.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/account/CloudCopy.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"
#include "ui/menu/ProfileOwner.h"
#include "ui/widgets/EnterNameChaoGate.h"
#include "ui/widgets/EnterNameInfo.h"
#include "ui/widgets/PickAvatar.h"

class InfoCharacterController : public ravude::ui::Screen,
                                public IProfileScreen,
                                public IAvatarOwner,
                                public INameOwner,
                                public IRenameOwner,
                                public ICloudCopyView,
                                public CloudFigureTexts {
public:
    static constexpr const char* kTemplate = "SelectMap/InfoCharacter";
    static constexpr float kOpenSeconds = 0.5f, kCloseSeconds = 0.25f, kClosedScale = 0.3f;
    enum SaveLoad { kUpload = 0, kDownload = 1 };

    InfoCharacterController()
        : Screen({.openFrom = 0,
                  .openSeconds = kOpenSeconds,
                  .openEase = engine::Ease::OutBack,
                  .closeTo = kClosedScale,
                  .closeSeconds = kCloseSeconds}) {}

    // The figures.
    engine::Ref<engine::GameObject> Board;
    engine::Ref<engine::Text> textCoin, textGem, textSoul, textEnergy;
    engine::Ref<engine::Text> textLevelTeam, textExp;
    engine::Ref<engine::GameObject> ClipExp;  // a bar: its "Fill" stretches over the share
    engine::Ref<engine::Text> textCup, _playerID, _playerNameTxt;
    engine::Ref<engine::GameObject> _placeHolder;
    engine::Ref<engine::Text> textWinCurrent, textLoseCurrent, textTotalWin, textTotalLose, textRanking;
    engine::Ref<engine::Image> ImageMedal, ImageAvatar;
    std::vector<std::string> spriteMedal, spriteStars;  // seven medals; three star colours and the empty star
    std::vector<engine::Ref<engine::Image>> ImageStar;
    engine::Ref<engine::GameObject> starRank, starThua;
    engine::Ref<engine::Text> textStarThua;
    std::vector<engine::Ref<engine::GameObject>> btnGG_GC;
    // The cloud-copy panels.
    engine::Ref<engine::GameObject> _choiceDataServer, _notiSave, _confirmSave;
    engine::Ref<engine::Text> _titleChoiceData;
    engine::Ref<engine::GameObject> _btnFB, _btnGG;
    engine::Ref<engine::Text> _titleNotice;  // the comparison's title: saving or loading
    engine::Ref<engine::Text> desNoticeLoadSave, desRedNoticeLoadSave, _txtBtnConFirmNotice, _desTypeNotice;
    engine::Ref<engine::Text> desConfirmLoadSave, desRedConfirmLoadSave, _txtBtnConFirm;
    int typeSaveLoad = kUpload;
    int typeAccount = 0;  // 0 social network, 1 games service

    void SetProfileOwner(ravude::ui::Owner<IProfileOwner> owner) override { _Main = owner; }
    bool HasOwner() const { return static_cast<bool>(_Main); }

    // Shows the profile's avatar here and on the main menu (the avatar picker calls it after a pick).
    void SetAvatar() override;
    // The rename dialog's accepted name.
    void ChangeName(const std::string& name) override;
    // The name entry's name for a first copy: registers the device's profile under it.
    void AcceptName(const std::string& name) override;

    void OnclickChangeAvatar();
    void OnclickEditName();
    void OnclickClose() { Close(); }
    void UploadDataUser();
    void DownloadDataUser();
    void ClickChoiceFacebookLoad();
    void ClickChoiceGoogleLoad();
    void ConfirmNotice();
    void Confirm();
    void CloseChoiceDialog();
    void CloseNoticeDialog();
    void CloseConfirmDialog();

    const CloudCopy& Cloud() const { return cloud_; }
    // The last toast's text (the automation dump shows it).
    const std::string& LastToast() const { return lastToast_; }

    engine::GameObject* CloudParent() override { return gameObject(); }
    void CloudToast(const std::string& text) override;
    void CloudCompare(const SaveServer::UserRecord& record) override;
    void CloudNeedsName() override;
    void CloudStored() override;

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }
    void PreShow() override;
    void Back() override;
    bool CanBack() const override { return !cloud_.Busy(); }
    void PreClose() override;
    void Update() override { cloud_.Poll(); }

private:
    void SetText();
    void SetCup();
    void SetTextRanking();
    void SetMedalArena();
    void SetIdLine();
    void SetNameUser();
    void OpenChoice(int typeSaveLoad, const char* titleKey);
    void ToastKey(const char* key);
    engine::GameObject* DialogAnchor();

    ravude::ui::Owner<IProfileOwner> _Main;
    CloudCopy cloud_{*this, CloudCopy::Flow::Profile};
    std::string lastToast_;
};
