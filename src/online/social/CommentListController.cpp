/*
 * Runs the board as a chain of requests that Update polls each frame. Reload clears the rows and
 * sends the like batch, whose callback calls Fetch; Fetch asks for the player's own comment first
 * when signed in, and its reply leads to the first page. Tickets kept beside the requests tell
 * whether a reply still belongs to the hero and tab shown. Each row holds its own copy of a
 * comment while board_ holds another, so LikePressed must keep the two alike. The full view is
 * tied to both through idCommentShow_.
 */
#include "online/social/CommentListController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "game/profile/GameManager.h"
#include "online/account/BackendSession.h"
#include "online/social/CommentController.h"
#include "online/social/CommentLikes.h"
#include "services/HttpClient.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"
#include "ui/startup/LoginController.h"
#include "ui/startup/LoginDialogs.h"
#include "ui/widgets/EnterNameChaoGate.h"

namespace {

// These are text keys, not texts: Notice looks each one up in the current language before showing
// it.
constexpr const char* kNetworkProblems = "Notification/networkProblems";
constexpr const char* kSendFailed = "Notification/sendCommentFailed";
constexpr const char* kSendSuccess = "Notification/sendCommentSuccess";
constexpr const char* kLengthRefused = "Notification/commentLength";
constexpr const char* kNotOwned = "UIText/txt_dialog_noti_UnlockRavude";
constexpr const char* kSignIn = "Notification/required_Signin";

// The values are matched to the Writer's fields by position, so their order here must follow its
// declaration.
HeroComments::Writer Writer(const GameManager& p) {
    return {p.userId, p.userName, p.levelTeam, p.idAvatar};
}

}  // namespace

void CommentListController::Fields(engine::FieldVisitor& f) {
    f("BottomLabel", BottomLabel);
    f("userNameFull", userNameFull);
    f("levelFull", levelFull);
    f("txtLikeFull", txtLikeFull);
    f("txtDisLikeFull", txtDisLikeFull);
    f("txtTimeFull", txtTimeFull);
    f("_myCommentRemaining", _myCommentRemaining);
    f("boardFullComment", boardFullComment);
    f("pointParent", pointParent);
    f("pointParentNew", pointParentNew);
    f("_board", _board);
    f("ObjComment", ObjComment);
    f("_scrollHot", _scrollHot);
    f("_scrollNew", _scrollNew);
    f("imageHotNew", imageHotNew);
    f("_contentInputField", _contentInputField);
    f("_avatarFull", _avatarFull);
    f("_btnLike", _btnLike);
    f("_btnDisLike", _btnDisLike);
    f("_btnSendComment", _btnSendComment);
    f("_btnEditComment", _btnEditComment);
    f("btnWrite", btnWrite);
    f("btnBack", btnBack);
}

void CommentListController::Awake() {
    ravude::ui::OnTap(btnBack, this, &CommentListController::OnclickReturnComment);
    ravude::ui::OnTap(btnWrite, this, &CommentListController::OnclickWriteComment);
    ravude::ui::OnTap(_btnSendComment, this, &CommentListController::SendComment);
    ravude::ui::OnTap(_btnEditComment, this, &CommentListController::OnclickEditComment);
    // Index 0 is the hot tab and index 1 the new one, the same numbers SetTabs compares with the
    // current tab, so the buttons must stay in this order.
    if (engine::Button* hot = ravude::ui::At(imageHotNew, 0))
        hot->onClick.AddListener(this, &CommentListController::OnclickHotComment);
    if (engine::Button* fresh = ravude::ui::At(imageHotNew, 1))
        fresh->onClick.AddListener(this, &CommentListController::OnclickNewComment);
    // Both lists report to one handler, which looks up the scroll of the current tab itself.
    for (engine::ScrollRect* scroll : {_scrollHot.Get(), _scrollNew.Get()})
        if (scroll) scroll->onValueChanged.AddListener(this, [this](engine::Vector2 p) { OnMaxScroll(p.y); });
    if (engine::InputField* input = _contentInputField.Get())
        input->onValueChanged.AddListener(this, [this](const std::string&) { MyCommentRemaining(); });
}

// Opening loads the hot tab of whatever hero heroId_ holds, so ShowHero has to be called before
// the board is shown.
void CommentListController::PreShow() {
    ravude::ui::SetActive(BottomLabel.Get(), false);
    CloseFullBoard();
    OnclickHotComment();
}

// Only stores the hero and fetches nothing; ChangeHero is the call that reloads a board already
// open.
void CommentListController::ShowHero(int idHero) {
    heroId_ = idHero;
}

void CommentListController::ChangeHero(int idHero) {
    // The hero screen picks its hero again as it settles; only another hero reloads the board.
    if (idHero == heroId_) return;
    heroId_ = idHero;
    Reload(HeroComments::Tab::Hot);
}

void CommentListController::OnclickHotComment() {
    Reload(HeroComments::Tab::Hot);
}

void CommentListController::OnclickNewComment() {
    Reload(HeroComments::Tab::New);
}

void CommentListController::SaveDataComment() {
    Reload(board_.CurrentTab());
}

void CommentListController::SetTabs() {
    const int tab = static_cast<int>(board_.CurrentTab());
    // The shown tab is lit and takes no tap.
    for (size_t i = 0; i < imageHotNew.size(); ++i) {
        engine::Button* b = imageHotNew[i].Get();
        if (!b) continue;
        b->SetInteractable(static_cast<int>(i) != tab);
        if (auto* look = b->gameObject()->GetComponent<engine::Panel>())
            look->SetStyle(static_cast<int>(i) == tab ? "tabOn" : "tab");
    }
    ravude::ui::SetActive(_scrollHot.Get(), tab == 0);
    ravude::ui::SetActive(_scrollNew.Get(), tab == 1);
}

// The reload chain: the pending like batch first (waited for, whatever its end), then a fresh fetch.
void CommentListController::Reload(HeroComments::Tab tab) {
    // The board takes the new hero and tab first, because SetTabs and later MakeRow read the tab
    // back from it.
    board_.Reload(std::to_string(heroId_), tab);
    // Dropping these requests means Update never handles their replies. A comment being sent
    // (send_) is left alone, so its result is still reported after a change of tab.
    own_.reset();
    page_.reset();
    SetTabs();
    RemoveRows();
    CloseFullBoard();
    // Set before Send, since without a back end the callback runs inside Send and clears the flag
    // there; setting it afterwards would leave the board busy for good.
    batching_ = true;
    Waiting(true);
    // The batch can end after the board is closed, so the callback holds a Ref and checks it
    // instead of using a bare this.
    engine::Ref<CommentListController> self(this);
    CommentLikes::Get().Send(GameManager::Get(), [self](CommentLikes::Outcome outcome) {
        CommentListController* board = self.Get();
        if (!board) return;
        board->batching_ = false;
        // A refused batch gives no notice, and the fetch follows in every case: undelivered likes
        // do not keep the comments from loading.
        if (outcome == CommentLikes::Outcome::Failed) board->Notice(kNetworkProblems);
        board->Fetch();
    });
}

// A signed-in player's own comment is fetched alone, and the first page is asked for only when
// that reply arrives in Update. A guest has no own comment to look up and goes straight to the
// page.
void CommentListController::Fetch() {
    const GameManager& p = GameManager::Get();
    const std::string base = BackendSession::Url();
    if (base.empty()) {
        // The batch is over by now, so the indicator goes off unless a comment is still being
        // sent.
        Waiting(Busy());
        Notice(kNetworkProblems);
        return;
    }
    if (!ravude::ui::IsSignedIn(p)) {
        RequestPage(board_.FirstPage());
        return;
    }
    ownTicket_ = board_.OwnTicket();
    own_ = HeroComments::GetOwn(services::Platform::Get().http(), base, board_.HeroId(), p.userId);
    Waiting(true);
}

// The ticket is kept with the request because the reply is filed under the ticket's tab and start,
// not under whatever is current when it arrives.
void CommentListController::RequestPage(const CommentBoard::Ticket& ticket) {
    pageTicket_ = ticket;
    page_ = HeroComments::GetPage(services::Platform::Get().http(), BackendSession::Url(), ticket.tab,
                                  board_.HeroId(), ticket.start);
    Waiting(true);
}

bool CommentListController::Busy() const {
    return batching_ || own_ != nullptr || page_ != nullptr || send_ != nullptr;
}

// Each finished request is moved to a local before it is handled, so Busy no longer counts it and
// the handling may start the next request in the same member.
void CommentListController::Update() {
    if (own_ && own_->Done()) {
        const std::shared_ptr<services::HttpRequest> reply = std::move(own_);
        own_.reset();
        // A reply whose ticket is no longer current is dropped without a row or a notice; the
        // reload that outdated it does its own fetching.
        if (board_.Current(ownTicket_)) {
            const HeroComments::Own own = HeroComments::ReadOwn(*reply);
            if (board_.OwnArrived(ownTicket_, own)) {
                if (board_.OwnComment()) MakeRow(*board_.OwnComment(), false, true);
                // The page is requested only after a good answer about the own comment. If
                // OwnArrived refuses the answer, the chain stops with a notice and the list stays
                // empty.
                RequestPage(board_.FirstPage());
            } else {
                engine::Log::Error("Error : {}", reply->Error());
                Notice(kNetworkProblems);
            }
        }
        Waiting(Busy());
    }
    if (page_ && page_->Done()) {
        const std::shared_ptr<services::HttpRequest> reply = std::move(page_);
        page_.reset();
        // Stays without a value when the request fails, and is still passed to PageArrived, so the
        // board can tell a failed page from one that holds no comments.
        std::optional<std::vector<CommentHero>> comments;
        if (reply->Ok()) {
            comments = HeroComments::ReadPage(reply->Body());
        } else {
            engine::Log::Error("{}", reply->Error());
        }
        if (board_.Current(pageTicket_)) {
            if (!reply->Ok()) Notice(kNetworkProblems);
            // The returned rows name positions in the ticket's list as it stands after the page is
            // added, so the list is indexed only after this call.
            const std::vector<CommentBoard::Row> rows = board_.PageArrived(pageTicket_, comments);
            std::vector<CommentHero>& list = board_.List(pageTicket_.tab);
            for (const CommentBoard::Row& row : rows)
                MakeRow(list[static_cast<size_t>(row.position)], row.hot, false);
        }
        Waiting(Busy());
    }
    if (send_ && send_->Done()) {
        const std::shared_ptr<services::HttpRequest> reply = std::move(send_);
        send_.reset();
        // The indicator is brought up to date before the result is handled, since a successful
        // send calls Reload, which turns it on again.
        Waiting(Busy());
        if (HeroComments::Written(*reply)) {
            Notice(kSendSuccess);
            // A full reload fetches the written comment back from the server and closes the full
            // view. After a failure the full view and its typed text stay, so the player can send
            // again.
            Reload(board_.CurrentTab());
        } else {
            if (!reply->Ok()) engine::Log::Error("{}", reply->Error());
            Notice(kSendFailed);
        }
    }
    // A drag that ends past the pull mark loads the next page.
    engine::ScrollRect* scroll =
        board_.CurrentTab() == HeroComments::Tab::Hot ? _scrollHot.Get() : _scrollNew.Get();
    const bool dragging = scroll && scroll->dragging();
    // True only in the frame where the drag ends. The next page is asked for if the pull was armed
    // and nothing else is loading; armed_ is cleared either way, so a release during a load is not
    // remembered.
    if (wasDragging_ && !dragging) {
        if (armed_ && !page_ && !own_ && !batching_) RequestPage(board_.NextPage());
        armed_ = false;
    }
    wasDragging_ = dragging;
}

// Positions below zero lie past the end of the list. With PULL_VALUE at 0.05, -0.03 hides the
// label, -0.07 shows the pull text, and -0.12 shows the release text and arms the load.
void CommentListController::OnMaxScroll(float verticalPosition) {
    // Cleared on every move, so dragging back from -0.12 to -0.07 before letting go cancels the
    // load.
    armed_ = false;
    // Only a drag past the end pulls: a list shorter than its view sits past it without one.
    engine::ScrollRect* scroll =
        board_.CurrentTab() == HeroComments::Tab::Hot ? _scrollHot.Get() : _scrollNew.Get();
    if (verticalPosition >= -PULL_VALUE || !scroll || !scroll->dragging()) {
        ravude::ui::SetActive(BottomLabel.Get(), false);
        return;
    }
    ravude::ui::SetActive(BottomLabel.Get(), true);
    if (verticalPosition < -PULL_VALUE * 2) {
        ravude::ui::SetKey(BottomLabel.Get(), "UIText/txt_labelRelease");
        armed_ = true;
    } else {
        ravude::ui::SetKey(BottomLabel.Get(), "UIText/txt_labelPull");
    }
}

// Rows may already be gone, so each Ref is tested. The list is cleared as well, because
// LikePressed and the full view search rows_ by comment id.
void CommentListController::RemoveRows() {
    for (auto& row : rows_)
        if (row) engine::Destroy(row->gameObject());
    rows_.clear();
}

// Builds a row under the current tab's parent from the ObjComment template, and returns null if
// the parent, the template or its component is absent. The row gets a copy of the comment, so
// later changes to the board's list do not reach it.
CommentController* CommentListController::MakeRow(const CommentHero& comment, bool hot, bool mine) {
    engine::GameObject* parent =
        board_.CurrentTab() == HeroComments::Tab::New ? pointParentNew.Get() : pointParent.Get();
    if (!parent || !ObjComment) return nullptr;
    engine::GameObject* made =
        gameObject()->engine().Instantiate(ObjComment->gameObject(), parent->transform());
    CommentController* row = made ? made->GetComponent<CommentController>() : nullptr;
    if (!row) return nullptr;
    made->SetActive(true);
    row->_commentHero = comment;
    row->_listComment = this;
    row->RefreshComment();
    row->SetHot(hot);
    if (mine) {
        // The own comment goes to the front both on screen and in rows_, so the two orders stay
        // the same.
        made->transform()->SetSiblingIndex(0);
        rows_.insert(rows_.begin(), row);
    } else {
        rows_.emplace_back(row);
    }
    return row;
}

// Each bar to writing answers in its own way: a hero not owned gives a notice, a guest gets the
// login dialog and a notice, and a player without a fit name gets the name dialog.
void CommentListController::OnclickWriteComment() {
    const GameManager& p = GameManager::Get();
    switch (CommentBoard::CanWrite(p, heroId_)) {
        case CommentBoard::Write::NotOwned:
            Notice(kNotOwned);
            return;
        case CommentBoard::Write::Guest:
            if (LoginDialog* login = Screen::OpenOn<LoginDialog>(gameObject())) {
                login->_parent = gameObject();
                login->typeLogin = 0;
            }
            Notice(kSignIn);
            return;
        case CommentBoard::Write::NeedName:
            Screen::OpenOn<EnterNameChaoGate>(gameObject());
            return;
        case CommentBoard::Write::Open:
            break;
    }
    const std::optional<CommentHero>& own = board_.OwnComment();
    // With an own comment on this hero the editor opens on it for a change; without one the null
    // pointer opens it empty for a new comment.
    ShowFullComment(own ? &*own : nullptr, true);
}

void CommentListController::ShowFullComment(const CommentHero* comment, bool isCreate) {
    writable_ = isCreate;
    ravude::ui::SetActive(_btnSendComment.Get(), isCreate);
    ravude::ui::SetActive(_btnEditComment.Get(), isCreate);
    ravude::ui::SetActive(_myCommentRemaining.Get(), isCreate);
    ravude::ui::SetActive(txtTimeFull.Get(), !isCreate);
    if (engine::InputField* input = _contentInputField.Get()) input->SetInteractable(isCreate);
    // The value -1 stands for a comment not yet on the server, used when none is given or the
    // given one has no userID. FillFull then takes the name, level and avatar from the player's
    // profile.
    idCommentShow_ = comment && !comment->userID.empty() ? comment->id : -1;
    FillFull(idCommentShow_ == -1 ? nullptr : comment);
    for (auto& row : rows_)
        if (row) row->SetShowFull(comment && row->_commentHero.id == comment->id);
    fullShown_ = true;
    ravude::ui::SetActive(boardFullComment.Get(), true);
    // Comes last because it reads idCommentShow_ and writable_, both set above.
    RefreshShowFull();
}

void CommentListController::FillFull(const CommentHero* comment) {
    const GameManager& p = GameManager::Get();
    const std::string level = ravude::ui::Localized("UIText/txt_AUI_Level");
    // Setting the text this way does not fire the input's change listener, which is why
    // MyCommentRemaining is called by hand at the end.
    if (engine::InputField* input = _contentInputField.Get())
        input->SetTextWithoutNotify(comment ? comment->content : std::string());
    ravude::ui::SetText(userNameFull.Get(), comment ? comment->userName : p.userName);
    ravude::ui::SetText(levelFull.Get(), level + std::to_string(comment ? comment->userLevel : p.levelTeam));
    ravude::ui::SetText(txtLikeFull.Get(), std::to_string(comment ? comment->likeCount : 0));
    ravude::ui::SetText(txtDisLikeFull.Get(), std::to_string(comment ? comment->dislikeCount : 0));
    ravude::ui::SetText(txtTimeFull.Get(), comment ? comment->timeUpload : std::string());
    const int avatar = comment ? comment->avatarID : p.idAvatar;
    if (engine::Image* image = _avatarFull.Get())
        if (avatar >= 0 && avatar < kAvatars) image->SetSprite("ImageAvatar/ava" + std::to_string(avatar));
    MyCommentRemaining();
}

// Reads the comment from the board's lists, not from a row. With a new comment, or one the board
// no longer holds, both marks go dark and the rest stays untouched.
void CommentListController::RefreshShowFull() {
    CommentHero* shown = idCommentShow_ == -1 ? nullptr : board_.Find(idCommentShow_);
    if (!shown) {
        CommentController::Mark(_btnLike.Get(), false);
        CommentController::Mark(_btnDisLike.Get(), false);
        return;
    }
    // The typed text of the editor stays as it is.
    if (!writable_) FillFull(shown);
    // Needed for the writable view, where FillFull is skipped but the counts may have changed.
    ravude::ui::SetText(txtLikeFull.Get(), std::to_string(shown->likeCount));
    ravude::ui::SetText(txtDisLikeFull.Get(), std::to_string(shown->dislikeCount));
    const GameManager& p = GameManager::Get();
    CommentController::Mark(_btnLike.Get(), CommentLikes::Get().Liked(p, shown->id));
    CommentController::Mark(_btnDisLike.Get(), CommentLikes::Get().Disliked(p, shown->id));
}

// idCommentShow_ keeps its last value after closing, so code that asks what is on show must also
// check fullShown_, as LikePressed does.
void CommentListController::CloseFullBoard() {
    fullShown_ = false;
    ravude::ui::SetActive(boardFullComment.Get(), false);
    for (auto& row : rows_)
        if (row) row->SetShowFull(false);
}

void CommentListController::MyCommentRemaining() {
    const engine::InputField* input = _contentInputField.Get();
    // Both sides are made signed before subtracting, so a text three characters over the limit
    // shows -3 instead of a huge number.
    const long left = static_cast<long>(HeroComments::kContentMax) -
                      static_cast<long>(HeroComments::CharacterCount(input ? input->text() : std::string()));
    ravude::ui::SetText(_myCommentRemaining.Get(),
                        ravude::ui::Localized("UIText/txt_CharacterRemaining") + ": " + std::to_string(left));
}

void CommentListController::OnclickEditComment() {
    if (engine::InputField* input = _contentInputField.Get()) input->ActivateInputField();
}

void CommentListController::SendComment() {
    // A send still on its way blocks a second tap, which would otherwise write the comment twice;
    // a read-only view sends nothing.
    if (send_ || !writable_) return;
    const std::string text = _contentInputField ? _contentInputField->text() : std::string();
    const GameManager& p = GameManager::Get();
    const std::string base = BackendSession::Url();
    // The board decides from the shown id and the text. Nothing returns without a word, a refused
    // text keeps the editor open under a notice, and Update and Create start the request that
    // Update() polls.
    switch (board_.SendKind(idCommentShow_, text)) {
        case CommentBoard::Send::Nothing:
            return;
        case CommentBoard::Send::TextRefused:
            Notice(kLengthRefused);
            return;
        case CommentBoard::Send::Update:
            send_ =
                HeroComments::Update(services::Platform::Get().http(), base, Writer(p), idCommentShow_, text);
            break;
        case CommentBoard::Send::Create:
            send_ = HeroComments::Create(services::Platform::Get().http(), base, Writer(p), board_.HeroId(),
                                         text, LoginController::DeviceLanguage());
            break;
    }
    Waiting(true);
}

// The press changes the row's copy of the comment, say from 7 likes to 8, and the new counts are
// then copied to the board's copy. This must happen before RefreshShowFull, which reads the
// board's copy and would still show 7.
void CommentListController::LikePressed(CommentController& row, bool like) {
    const GameManager& p = GameManager::Get();
    CommentLikes& likes = CommentLikes::Get();
    if (like) {
        likes.PressLike(p, row._commentHero);
    } else {
        likes.PressDislike(p, row._commentHero);
    }
    // The board's copy of the comment shows the same counts.
    if (CommentHero* kept = board_.Find(row._commentHero.id)) {
        kept->likeCount = row._commentHero.likeCount;
        kept->dislikeCount = row._commentHero.dislikeCount;
    }
    row.RefreshComment();
    if (fullShown_ && idCommentShow_ == row._commentHero.id) RefreshShowFull();
}

// The full view's press goes through the matching row, so the row, the board's copy and the full
// view all change together. If no row has the shown id, as with a new comment, nothing happens.
void CommentListController::OnclickLikeFull() {
    for (auto& row : rows_)
        if (row && row->_commentHero.id == idCommentShow_) return LikePressed(*row, true);
}

void CommentListController::OnclickDislikeFull() {
    for (auto& row : rows_)
        if (row && row->_commentHero.id == idCommentShow_) return LikePressed(*row, false);
}

void CommentListController::ShowFullPressed(CommentController& row) {
    // The row already open in the full view acts as a toggle: its second press closes the view.
    if (row._isMine) {
        CloseFullBoard();
        return;
    }
    const std::optional<CommentHero>& own = board_.OwnComment();
    // The view is writable only if the player's own comment is loaded and has the same userID as
    // the row's; otherwise it opens read-only.
    ShowFullComment(&row._commentHero, own && own->userID == row._commentHero.userID);
}

void CommentListController::Notice(const std::string& key) {
    NotificeController::OpenText(noti_, gameObject(), ravude::ui::Localized(key), 0, 0);
}

void CommentListController::Waiting(bool on) {
    ravude::ui::ShowWaiting(waiting_, gameObject(), on);
}

// The first back press closes only the full view, and the next one closes the board.
void CommentListController::Back() {
    if (fullShown_) {
        CloseFullBoard();
        return;
    }
    Close();
}

// No callback is given, as the board will not be there to hear the result. If a batch is already
// travelling, the call makes what is still pending follow once that batch is delivered.
void CommentListController::PreClose() {
    // The likes still pending go now; the batch outlives the board.
    CommentLikes::Get().Send(GameManager::Get(), nullptr);
}

ENGINE_COMPONENT(CommentListController);
ENGINE_METHOD(CommentListController, OnclickHotComment);
ENGINE_METHOD(CommentListController, OnclickNewComment);
ENGINE_METHOD(CommentListController, OnclickWriteComment);
ENGINE_METHOD(CommentListController, SendComment);
ENGINE_METHOD(CommentListController, OnclickEditComment);
ENGINE_METHOD(CommentListController, OnclickReturnComment);
// Awake adds no listener for the full view's like and dislike handlers; they are registered here
// by method name instead.
ENGINE_METHOD(CommentListController, OnclickLikeFull);
ENGINE_METHOD(CommentListController, OnclickDislikeFull);
ENGINE_METHOD(CommentListController, CloseFullBoard);
ENGINE_METHOD(CommentListController, SaveDataComment);
