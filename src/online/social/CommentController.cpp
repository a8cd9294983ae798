/*
 * Draws one comment as a row and hands its taps to the board in _listComment, changing no counts
 * or likes itself. RefreshComment copies _commentHero into the widgets, so the comment has to be
 * filled in first and the method called again after each change.
 */
#include "online/social/CommentController.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "online/social/CommentLikes.h"
#include "online/social/CommentListController.h"
#include "ui/kit/ScreenParts.h"

// Shared tint for both vote pictures; a missing picture is skipped.
void CommentController::Mark(engine::Image* image, bool marked) {
    static constexpr engine::Color kMarked{1.0f, 0.78f, 0.25f}, kUnmarked{0.55f, 0.58f, 0.64f};
    if (image) image->SetColor(marked ? kMarked : kUnmarked);
}

void CommentController::Fields(engine::FieldVisitor& f) {
    f("textComment", textComment);
    f("textNameCharacter", textNameCharacter);
    f("textNumberLike", textNumberLike);
    f("textNumberDislike", textNumberDislike);
    f("textLevelHero", textLevelHero);
    f("_btnLike", _btnLike);
    f("_btnDisLike", _btnDisLike);
    f("_btnShowFull", _btnShowFull);
    f("_avatar", _avatar);
    f("btnLike", btnLike);
    f("btnDislike", btnDislike);
    f("btnShowFull", btnShowFull);
    f("_labelHot", _labelHot);
}

void CommentController::Awake() {
    // The three buttons are wired here in code, to the same handlers that are registered by name
    // at the end.
    ravude::ui::OnTap(btnLike, this, &CommentController::OnclickLike);
    ravude::ui::OnTap(btnDislike, this, &CommentController::OnclickDislike);
    ravude::ui::OnTap(btnShowFull, this, &CommentController::OnclickShowFullComment);
}

void CommentController::RefreshComment() {
    const CommentHero& c = _commentHero;
    ravude::ui::SetText(textComment.Get(), c.content);
    ravude::ui::SetText(textNameCharacter.Get(), c.userName);
    ravude::ui::SetText(textNumberLike.Get(), std::to_string(c.likeCount));
    ravude::ui::SetText(textNumberDislike.Get(), std::to_string(c.dislikeCount));
    ravude::ui::SetText(textLevelHero.Get(),
                        ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(c.userLevel));
    const GameManager& p = GameManager::Get();
    // The numbers come from the comment, but the marks come from CommentLikes for this player and
    // comment id. A change to one therefore does not show in the other by itself.
    Mark(_btnLike.Get(), CommentLikes::Get().Liked(p, c.id));
    Mark(_btnDisLike.Get(), CommentLikes::Get().Disliked(p, c.id));
    // An avatar the pictures do not hold keeps the template's picture.
    if (engine::Image* avatar = _avatar.Get())
        if (c.avatarID >= 0 && c.avatarID < CommentListController::kAvatars)
            avatar->SetSprite("ImageAvatar/ava" + std::to_string(c.avatarID));
}

void CommentController::SetHot(bool hot) {
    // Set both ways, so a row can lose its label as well as gain it.
    ravude::ui::SetActive(_labelHot.Get(), hot);
}

// The player's own comment gets a half-transparent button mirrored by an x scale of -1. Both
// values are written in either case, so a row can switch back without traces of the earlier state.
void CommentController::SetShowFull(bool isMine) {
    _isMine = isMine;
    if (engine::Image* image = _btnShowFull.Get()) {
        image->SetAlpha(isMine ? 0.5f : 1.0f);
        image->transform()->SetLocalScale({isMine ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
}

void CommentController::OnclickShowFullComment() {
    // Passes the row itself, so the board knows which comment was meant. A row without a board
    // ignores the tap.
    if (CommentListController* board = _listComment.Get()) board->ShowFullPressed(*this);
}

void CommentController::OnclickLike() {
    // Like and dislike share one entry on the board, told apart by the flag: true here, false in
    // OnclickDislike.
    if (CommentListController* board = _listComment.Get()) board->LikePressed(*this, true);
}

void CommentController::OnclickDislike() {
    if (CommentListController* board = _listComment.Get()) board->LikePressed(*this, false);
}

ENGINE_COMPONENT(CommentController);
ENGINE_METHOD(CommentController, OnclickShowFullComment);
ENGINE_METHOD(CommentController, OnclickLike);
ENGINE_METHOD(CommentController, OnclickDislike);
