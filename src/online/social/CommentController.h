#pragma once
// CommentController: one comment's row on the comment board: the writer's name, level and avatar, the
// text (shown as typed, no rich text), the like and dislike counts with their marks, and the hot label
// for the top three of the hot order. Its presses go to the board.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "online/social/HeroComments.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class CommentListController;

class CommentController : public engine::Behaviour {
public:
    // A like or dislike mark, lit while the player's vote is that one.
    static void Mark(engine::Image* image, bool marked);

    engine::Ref<engine::Text> textComment, textNameCharacter, textNumberLike, textNumberDislike,
        textLevelHero;
    engine::Ref<engine::Image> _btnLike, _btnDisLike, _btnShowFull, _avatar;
    engine::Ref<engine::Button> btnLike, btnDislike, btnShowFull;
    engine::Ref<engine::GameObject> _labelHot;

    CommentHero _commentHero;
    engine::Ref<CommentListController> _listComment;
    bool _isMine = false;  // its comment is open in the full view

    void SetData() { RefreshComment(); }
    void RefreshComment();
    void SetHot(bool hot);
    void SetShowFull(bool isMine);
    void OnclickShowFullComment();
    void OnclickLike();
    void OnclickDislike();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
};
