/*
 * Shows the profile held by GameManager and leads the player through copying it to or from the
 * cloud. PreShow fills the figures once, and the name, id and avatar writers run again when those
 * values change. For a copy, UploadDataUser or DownloadDataUser sets the direction in
 * typeSaveLoad, a network button sets typeAccount and starts cloud_, and Update polls it. cloud_
 * answers through the Cloud methods, which open the comparison, ask for a name or report the
 * stored copy. The later panels read both values, so they must be set before the sign-in starts.
 */
#include "online/profile/InfoCharacterController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "game/profile/GameManager.h"
#include "online/profile/ProfileRules.h"
#include "services/Platform.h"
#include "services/SignIn.h"
#include "ui/kit/ScreenParts.h"

namespace {

using ravude::ui::SetActive;

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    ravude::ui::SetText(text.Get(), value);
}

// Takes a text key such as "UIText/txt_AUI_Max"; words that are ready to show go through Write.
void WriteKey(const engine::Ref<engine::Text>& text, const std::string& key) {
    ravude::ui::SetKey(text.Get(), key);
}

// A missing image or an index outside the list, negative ones included, leaves the picture as it
// is.
void Picture(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites, int index) {
    if (engine::Image* i = image.Get(); i && index >= 0 && index < static_cast<int>(sprites.size()))
        i->SetSprite(sprites[static_cast<size_t>(index)]);
}

}  // namespace

// ------------------------------------------------------------------ the figures

void InfoCharacterController::PreShow() {
    // The second games-service button is this platform's.
    if (btnGG_GC.size() == 2) {
        SetActive(btnGG_GC[1].Get(), true);
        SetActive(btnGG_GC[0].Get(), false);
    }
    // The three panels start hidden whatever state the template left them in, so the screen opens
    // on the figures alone.
    SetActive(_choiceDataServer.Get(), false);
    SetActive(_notiSave.Get(), false);
    SetActive(_confirmSave.Get(), false);
    SetText();
    SetCup();
    SetAvatar();
    SetTextRanking();
    SetMedalArena();
    SetIdLine();
    SetNameUser();
}

void InfoCharacterController::SetText() {
    const GameManager& p = GameManager::Get();
    Write(textCoin, ProfileRules::Amount(p.totalCoin));
    Write(textGem, ProfileRules::Amount(p.totalGem));
    Write(textSoul, ProfileRules::Amount(p.totalStone));
    Write(textEnergy, ProfileRules::Amount(p.totalEnergy));
    Write(textLevelTeam, std::to_string(p.levelTeam));
    const ProfileRules::Experience exp = ProfileRules::TeamExperience(p.levelTeam, p.expTeam);
    // At the highest level there is no experience text to print, so a text key takes its place;
    // the bar is set from the fill in both cases.
    if (exp.maxed) {
        WriteKey(textExp, "UIText/txt_AUI_Max");
    } else {
        Write(textExp, exp.text);
    }
    ravude::ui::SetBar(ClipExp.Get(), exp.fill);
}

void InfoCharacterController::SetCup() {
    const GameManager& p = GameManager::Get();
    Write(textCup, ProfileRules::CupLine(ProfileRules::CountCups(p.bonusEasy, p.bonusHard, p.bonusHell)));
}

void InfoCharacterController::SetTextRanking() {
    const GameManager& p = GameManager::Get();
    Write(textWinCurrent, std::to_string(p.countWinArena));
    Write(textLoseCurrent, std::to_string(p.countLoseArena));
    Write(textTotalWin, std::to_string(p.countTotalWinArena));
    Write(textTotalLose, std::to_string(p.countTotalLoseArena));
    Write(textRanking, ProfileRules::RankText(p.rankArena));
}

// The medal comes with either a counter or stars, and starThua and starRank are switched in
// opposition so that one of them shows. With a counter the star images are left as they were.
void InfoCharacterController::SetMedalArena() {
    const ProfileRules::Medal medal = ProfileRules::MedalOf(GameManager::Get().countStarArena);
    Picture(ImageMedal, spriteMedal, medal.medal);
    SetActive(starThua.Get(), medal.counter);
    SetActive(starRank.Get(), !medal.counter);
    if (medal.counter) {
        Write(textStarThua, std::to_string(medal.counterValue));
        return;
    }
    // ImageStar is filled from outside this code and may hold more or fewer images than the medal
    // has stars; the shorter of the two ends the loop.
    for (size_t j = 0; j < ImageStar.size() && j < std::size(medal.stars); ++j)
        Picture(ImageStar[j], spriteStars, medal.stars[j]);
}

void InfoCharacterController::SetIdLine() {
    const std::string line = ProfileRules::IdLine(GameManager::Get().userId);
    // An empty line from IdLine means there is no id to show, so the "not binding" text stands in.
    if (line.empty()) {
        WriteKey(_playerID, "UIText/txt_AUI_AccountNotBinding");
    } else {
        Write(_playerID, line);
    }
}

void InfoCharacterController::SetNameUser() {
    const std::string& name = GameManager::Get().userName;
    // The placeholder shows only while the name is empty. The name is written even then, which
    // clears an earlier one.
    SetActive(_placeHolder.Get(), name.empty());
    Write(_playerNameTxt, name);
}

// An idAvatar of 3 gives the sprite "ImageAvatar/ava3". The main menu is told as well, so both
// pictures follow one change; PreShow therefore also refreshes the menu's.
void InfoCharacterController::SetAvatar() {
    if (engine::Image* avatar = ImageAvatar.Get())
        avatar->SetSprite("ImageAvatar/ava" + std::to_string(GameManager::Get().idAvatar));
    if (IProfileOwner* menu = _Main.Get()) menu->SetAvatar();
}

void InfoCharacterController::ChangeName(const std::string& name) {
    // The profile must change first, because SetNameUser reads the name from there. Nothing is
    // sent to the cloud here.
    GameManager::Get().userName = name;
    SetNameUser();
}

// ------------------------------------------------------------------ dialogs and closing

engine::GameObject* InfoCharacterController::DialogAnchor() {
    // Dialogs open on the menu's popup point when there is one, otherwise beside this screen under
    // its parent, and on the screen itself when it has no parent.
    if (IProfileOwner* menu = _Main.Get())
        if (engine::GameObject* anchor = menu->PopupPoint()) return anchor;
    return gameObject()->transform()->parent() ? gameObject()->transform()->parent()->gameObject()
                                               : gameObject();
}

void InfoCharacterController::OnclickChangeAvatar() {
    // The picker gets a way back to this screen for its pick, which arrives through SetAvatar.
    // When no picker opens there is nothing to link.
    if (PickAvatar* picker = Screen::OpenOn<PickAvatar>(DialogAnchor())) picker->_infoCha = this;
}

void InfoCharacterController::OnclickEditName() {
    // The accepted name comes back through ChangeName.
    if (EnterNameInfo* rename = Screen::OpenOn<EnterNameInfo>(DialogAnchor())) rename->_InfoChar = this;
}

void InfoCharacterController::Back() {
    // The newest open panel first, then the screen.
    for (engine::Ref<engine::GameObject>* panel : {&_confirmSave, &_notiSave, &_choiceDataServer}) {
        // One call hides one panel. With all three open, the first call hides _confirmSave, the
        // second _notiSave, the third _choiceDataServer, and the fourth closes the screen.
        if (engine::GameObject* p = panel->Get(); p && p->activeSelf()) {
            p->SetActive(false);
            return;
        }
    }
    Close();
}

void InfoCharacterController::PreClose() {
    gameObject()->engine().Module<engine::Audio>().PlayGroup("UISFX", "closeDialog");
}

// ------------------------------------------------------------------ the cloud copy

void InfoCharacterController::CloudToast(const std::string& text) {
    lastToast_ = text;
    GameManager::ShowNotification(text, gameObject());
}

// The key is translated before it reaches CloudToast, so LastToast gives the words shown and not
// the key.
void InfoCharacterController::ToastKey(const char* key) {
    CloudToast(services::Platform::Get().localization().Get(key));
}

// Upload and download share one panel, so its title is written at each opening.
void InfoCharacterController::OpenChoice(int saveLoad, const char* titleKey) {
    typeSaveLoad = saveLoad;
    WriteKey(_titleChoiceData, titleKey);
    SetActive(_choiceDataServer.Get(), true);
}

void InfoCharacterController::UploadDataUser() {
    // A profile bound to one network uploads only through that network.
    const int kind = GameManager::Get().isLogin;
    // A profile whose isLogin matches neither network leaves both buttons as they are.
    if (kind == services::SignIn::SocialNetwork) SetActive(_btnGG.Get(), false);
    if (kind == services::SignIn::GamesService) SetActive(_btnFB.Get(), false);
    OpenChoice(kUpload, "UIText/txt_Dialog_TilteSaveGame");
}

void InfoCharacterController::DownloadDataUser() {
    OpenChoice(kDownload, "UIText/txt_Dialog_TilteLoadGame");
}

void InfoCharacterController::ClickChoiceFacebookLoad() {
    // While a request runs, typeAccount must stay as it is: CloudCompare reads it afterwards to
    // name the network the player signed in to.
    if (cloud_.Busy()) return;
    typeAccount = 0;
    cloud_.Choose(services::SignIn::SocialNetwork);
}

void InfoCharacterController::ClickChoiceGoogleLoad() {
    if (cloud_.Busy()) return;
    typeAccount = 1;
    cloud_.Choose(services::SignIn::GamesService);
}

void InfoCharacterController::CloudNeedsName() {
    // The entry answers through AcceptName, which carries on with the registration.
    if (auto* entry = Screen::OpenOn<EnterNameChaoGate>(DialogAnchor())) entry->_InfoChar = this;
}

void InfoCharacterController::AcceptName(const std::string& name) {
    GameManager& p = GameManager::Get();
    p.userName = name;
    // The name and the bound id go into the profile before Register, since the form is made from
    // the live profile. An empty BoundId keeps the userId already there.
    if (const std::string bound = ProfileRules::BoundId(p); !bound.empty()) p.userId = bound;
    SetNameUser();
    SetIdLine();
    cloud_.Register();
}

void InfoCharacterController::CloudCompare(const SaveServer::UserRecord& record) {
    SetIdLine();  // the sign-in bound the profile
    SetNameUser();
    const char* network = typeAccount == 1 ? "UIText/txt_Dialog_desGGSave" : "UIText/txt_Dialog_desFBSave";
    if (typeSaveLoad == kUpload) {
        WriteKey(_titleNotice, "UIText/txt_Dialog_TilteSaveGame");
        WriteKey(desNoticeLoadSave, network);  // it names the network already
        // Emptied because an earlier download comparison may have left the network's text here.
        Write(_desTypeNotice, "");
        WriteKey(desRedNoticeLoadSave, "UIText/txt_Dialog_desServerSave");
        WriteKey(_txtBtnConFirmNotice, "UIText/txt_Dialog_btnSave");
    } else {
        WriteKey(_titleNotice, "UIText/txt_Dialog_TilteLoadGame");
        WriteKey(desNoticeLoadSave, "UIText/txt_Dialog_desConfirmLoad");
        WriteKey(_desTypeNotice, network);
        WriteKey(desRedNoticeLoadSave, "UIText/txt_Dialog_notificationLoadServer");
        WriteKey(_txtBtnConFirmNotice, "UIText/txt_Dialog_btnLoad");
    }
    // The two sides are filled in before the panel appears.
    ShowSides(record);
    SetActive(_notiSave.Get(), true);
}

// Only words the second question and shows it; no data moves until Confirm.
void InfoCharacterController::ConfirmNotice() {
    const bool upload = typeSaveLoad == kUpload;
    WriteKey(_txtBtnConFirm,
             upload ? "UIText/txt_Dialog_btnConfirmSave" : "UIText/txt_Dialog_btnConfirmLoad");
    WriteKey(desConfirmLoadSave,
             upload ? "UIText/txt_Dialog_comfirmOverwriteServer" : "UIText/txt_Dialog_comfirmLoadServer");
    WriteKey(desRedConfirmLoadSave, upload ? "UIText/txt_Dialog_notificationOverwriteServer"
                                           : "UIText/txt_Dialog_notificationLoadServer");
    SetActive(_confirmSave.Get(), true);
}

void InfoCharacterController::Confirm() {
    // A second press is ignored while the overwrite is still running, or once a restore has begun
    // to close the screen.
    if (cloud_.Busy() || closing()) return;
    if (typeSaveLoad == kUpload) {
        // The overwrite ends later: the panels stay open until CloudStored hides them and shows
        // the success text.
        cloud_.Overwrite();
        return;
    }
    // The version is copied out before the restore, so the talent check below does not depend on
    // what the restore does with the record. Without a record it is an empty text.
    const std::string version = cloud_.Record() ? (*cloud_.Record())["version"] : std::string();
    // A failed restore logs its reason, shows a notice and leaves the screen open; the talent
    // reset and the scene change are both skipped.
    if (services::Status restored = cloud_.Restore(CloudRestore::Parts::KeepDeviceEvents); !restored) {
        engine::Log::Error("the cloud copy cannot be restored: {}", restored.Message());
        ToastKey("Notification/networkProblems");
        return;
    }
    // Comes after the restore, so that the reset applies to the restored profile, and before the
    // scene change, while the menu can still be reached through _Main.
    if (ProfileRules::ResetsTalents(version))
        if (IProfileOwner* menu = _Main.Get()) menu->ResetTalent();
    ToastKey("Notification/loadDataServerSuccess");
    // The main menu loads anew through the loading gate, whose arrival saves the restored profile.
    GameManager::Get().indexLoading = 0;
    CloseAtOnce();
    gameObject()->engine().scenes().LoadScene("Loading");
}

void InfoCharacterController::CloudStored() {
    // After an overwrite all three panels can be open one above another, so all are hidden
    // together.
    SetActive(_choiceDataServer.Get(), false);
    SetActive(_notiSave.Get(), false);
    SetActive(_confirmSave.Get(), false);
    SetIdLine();
    ToastKey("Notification/saveDataServerSuccess");
}

// Each of the three close methods hides its own panel alone, which takes the player back to the
// one beneath. None of them stops a request of cloud_.
void InfoCharacterController::CloseChoiceDialog() {
    SetActive(_choiceDataServer.Get(), false);
}
void InfoCharacterController::CloseNoticeDialog() {
    SetActive(_notiSave.Get(), false);
}
void InfoCharacterController::CloseConfirmDialog() {
    SetActive(_confirmSave.Get(), false);
}

// Gives the visitor every reference and sprite list under the name of its member; one left out
// here would not be visited. typeSaveLoad, typeAccount and lastToast_ are state of the running
// screen and are not listed.
void InfoCharacterController::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("textSoul", textSoul);
    f("textEnergy", textEnergy);
    f("textLevelTeam", textLevelTeam);
    f("textExp", textExp);
    f("ClipExp", ClipExp);
    f("textCup", textCup);
    f("_playerID", _playerID);
    f("_playerNameTxt", _playerNameTxt);
    f("_placeHolder", _placeHolder);
    f("textWinCurrent", textWinCurrent);
    f("textLoseCurrent", textLoseCurrent);
    f("textTotalWin", textTotalWin);
    f("textTotalLose", textTotalLose);
    f("textRanking", textRanking);
    f("ImageMedal", ImageMedal);
    f("spriteMedal", spriteMedal);
    f("ImageStar", ImageStar);
    f("spriteStars", spriteStars);
    f("starRank", starRank);
    f("starThua", starThua);
    f("textStarThua", textStarThua);
    f("ImageAvatar", ImageAvatar);
    f("btnGG_GC", btnGG_GC);
    f("_choiceDataServer", _choiceDataServer);
    f("_titleChoiceData", _titleChoiceData);
    f("_btnFB", _btnFB);
    f("_btnGG", _btnGG);
    f("_notiSave", _notiSave);
    f("_titleNotice", _titleNotice);
    f("desNoticeLoadSave", desNoticeLoadSave);
    f("desRedNoticeLoadSave", desRedNoticeLoadSave);
    f("_txtBtnConFirmNotice", _txtBtnConFirmNotice);
    // The texts of the comparison's two sides are not declared in this class; the inherited
    // VisitSides adds them.
    VisitSides(f);
    f("_confirmSave", _confirmSave);
    f("desConfirmLoadSave", desConfirmLoadSave);
    f("desRedConfirmLoadSave", desRedConfirmLoadSave);
    f("_txtBtnConFirm", _txtBtnConFirm);
    f("_desTypeNotice", _desTypeNotice);
}

ENGINE_COMPONENT(InfoCharacterController);
// These are the methods the screen's own buttons need by name. SetAvatar, ChangeName and
// AcceptName are not listed, as the dialogs reach them through their interfaces.
ENGINE_METHOD(InfoCharacterController, OnclickChangeAvatar);
ENGINE_METHOD(InfoCharacterController, OnclickEditName);
ENGINE_METHOD(InfoCharacterController, OnclickClose);
ENGINE_METHOD(InfoCharacterController, UploadDataUser);
ENGINE_METHOD(InfoCharacterController, DownloadDataUser);
ENGINE_METHOD(InfoCharacterController, ClickChoiceFacebookLoad);
ENGINE_METHOD(InfoCharacterController, ClickChoiceGoogleLoad);
ENGINE_METHOD(InfoCharacterController, ConfirmNotice);
ENGINE_METHOD(InfoCharacterController, Confirm);
ENGINE_METHOD(InfoCharacterController, CloseChoiceDialog);
ENGINE_METHOD(InfoCharacterController, CloseNoticeDialog);
ENGINE_METHOD(InfoCharacterController, CloseConfirmDialog);
