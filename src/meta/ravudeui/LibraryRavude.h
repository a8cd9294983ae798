#pragma once
// LibraryRavude: the hero library (template "SelectMap/SystemAwekening", content ui/hero/Library), the
// collection page of every hero: one card (CardLibrary) per hero with its stars, medal, level and picture,
// owned heroes first; an unowned hero's card is grey with no level. A tap on any card opens the hero screen
// on that hero over the library, which stays open beneath it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class LibraryRavude;

class CardLibrary : public engine::Behaviour {
public:
    int idHero = 0;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::Image> Medal, ImageHero;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Button> btnCard;
    engine::Ref<LibraryRavude> _libRavude;

    bool Owned() const;
    void SetCard();
    void OnclickMysefl();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override { SetCard(); }
};

class LibraryRavude : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/SystemAwekening";

    LibraryRavude();

    engine::Ref<engine::GameObject> board, cardList, pointParent;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<CardLibrary> cardTemplate;
    std::vector<std::string> spriteMedal;  // the medal pictures by medal id

    const std::vector<CardLibrary*>& _allCard() const { return cards_; }
    void OnclickRavude(int id);
    void SetAllCard();
    void OnclickClose() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void Awake() override;

private:
    std::vector<CardLibrary*> cards_;
};
