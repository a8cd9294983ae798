#pragma once
// CommentListController: a hero's comment board (template "SelectMap/CommentBoard"), opened over the hero
// screen for the hero it shows (IHeroCommentBoard). Two tabs, hot and new, list other players' comments
// ten a page; the player's own comment on the hero stands first; pulling a list past its end and letting
// go loads the next page. The full view shows one comment whole, and is the editor of the player's own
// comment or of a new one (owned heroes only, signed-in players only, a name of three characters or
// more). Rules: CommentBoard (paging, stale replies, who may write), CommentLikes (likes and dislikes and
// their batches). Names and comments show as typed (no rich text).
//
// Every reload (opening, a tab, another hero) first sends the pending like batch and waits for it, then
// fetches; a batch goes as the board closes too. Requests show the loading indicator on the board; a
// failed one shows its notice under the board.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/ravudeui/IHeroCommentBoard.h"
#include "online/social/CommentBoard.h"
#include "services/HttpRequest.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class ScrollRect;
class Text;
}  // namespace engine

class CommentController;
class NotificeController;

class CommentListController : public ravude::ui::Screen, public IHeroCommentBoard {
public:
    static constexpr const char* kTemplate = "SelectMap/CommentBoard";
    static constexpr float PULL_VALUE = 0.05f;
    static constexpr int kAvatars = 18;

    engine::Ref<engine::Text> BottomLabel, userNameFull, levelFull, txtLikeFull, txtDisLikeFull, txtTimeFull,
        _myCommentRemaining;
    engine::Ref<engine::GameObject> boardFullComment, pointParent, pointParentNew, _board;
    engine::Ref<CommentController> ObjComment;
    engine::Ref<engine::ScrollRect> _scrollHot, _scrollNew;
    std::vector<engine::Ref<engine::Button>> imageHotNew;
    engine::Ref<engine::InputField> _contentInputField;
    engine::Ref<engine::Image> _avatarFull, _btnLike, _btnDisLike;
    engine::Ref<engine::Button> _btnSendComment, _btnEditComment, btnWrite, btnBack;

    // IHeroCommentBoard.
    void ShowHero(int idHero) override;
    void ChangeHero(int idHero) override;

    void OnclickHotComment();
    void OnclickNewComment();
    void SaveDataComment();
    void OnMaxScroll(float verticalPosition);
    void OnclickWriteComment();
    void SendComment();
    void OnclickEditComment();
    void OnclickReturnComment() { Close(); }
    void OnclickLikeFull();
    void OnclickDislikeFull();
    // Opens the full view on a comment (none: a new one), writable or read-only.
    void ShowFullComment(const CommentHero* comment, bool isCreate);
    void RefreshShowFull();
    void CloseFullBoard();
    void MyCommentRemaining();

    // A row's press of like or dislike, and of its show-full button.
    void LikePressed(CommentController& row, bool like);
    void ShowFullPressed(CommentController& row);

    CommentBoard& Board() { return board_; }
    int IdCommentShow() const { return idCommentShow_; }
    const std::vector<engine::Ref<CommentController>>& Rows() const { return rows_; }
    // A request or a like batch of the board is on its way.
    bool Busy() const;

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return _board.Get(); }
    void Awake() override;
    void PreShow() override;
    void Update() override;
    void PreClose() override;
    void Back() override;

private:
    void Reload(HeroComments::Tab tab);
    void Fetch();
    void RequestPage(const CommentBoard::Ticket& ticket);
    void RemoveRows();
    CommentController* MakeRow(const CommentHero& comment, bool hot, bool mine);
    void SetTabs();
    void FillFull(const CommentHero* comment);
    void Notice(const std::string& key);
    void Waiting(bool on);

    CommentBoard board_;
    int heroId_ = 0;
    int idCommentShow_ = -1;
    bool fullShown_ = false;
    bool writable_ = false;
    bool armed_ = false, wasDragging_ = false;
    bool batching_ = false;
    std::shared_ptr<services::HttpRequest> own_, page_, send_;
    CommentBoard::Ticket ownTicket_, pageTicket_;
    std::vector<engine::Ref<CommentController>> rows_;
    engine::Ref<engine::GameObject> waiting_;
    engine::Ref<NotificeController> noti_;
};
