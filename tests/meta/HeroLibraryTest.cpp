// The hero library: owned heroes' cards first, an unowned hero's card grey with no level, each card's
// stars and medal, and a tap on any card opening the hero screen on its hero over the library.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/HeroBalanceTables.h"
#include "meta/HeroFixture.h"
#include "meta/ravudeui/LibraryRavude.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "services/Platform.h"

namespace {

// Spawns the real library template under an anchor object and checks the cards it builds against
// the profile. Each test first edits hero levels or records in the shared game state, then calls
// Open, which lets 0.3 s pass before any card is read. The cards are reached in two ways: as
// children of the list, in display order, and through the library's own array, indexed by hero id.
// A tap leads out of the library, so the second test looks for the hero screen among the anchor's
// children.
class HeroLibrary : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        GameManager::Get().expHero.assign(18, 0);
        GameManager::Get().levelMailHero.assign(18, 0);
        auto& texts = services::Platform::Get().localization();
        // A fatal failure here leaves SetUp at once and the test body does not run, so no test
        // compares texts without the English table.
        ASSERT_TRUE(texts.LoadText("English", *world.resources().ReadText("localization/English.json")).Ok());
        texts.SetLanguage("English");
    }
    LibraryRavude& Open() {
        anchor = world.Create("PointMid");
        engine::GameObject* o = world.Spawn("selectmap/SystemAwekening");
        o->transform()->SetParent(anchor->transform(), false);
        library = o->GetComponent<LibraryRavude>();
        // The tap test searches this same object's children for the opened screen.
        library->pointParent = anchor;
        world.Seconds(0.3f);
        return *library;
    }
    engine::GameObject* anchor = nullptr;
    LibraryRavude* library = nullptr;
};

TEST_F(HeroLibrary, OwnedHeroesComeFirstAndUnownedCardsAreGreyWithoutALevel) {
    GameManager::Get().levelHero[1] = 0;
    GameManager::Get().levelHero[3] = 7;
    Info(3).quality = 2;
    Open();
    // Read from the child order, since that is what the player sees: owned 0, 2, 3 by id, then
    // unowned 1.
    std::vector<int> order;
    engine::GameObject* list = library->cardList.Get();
    for (int i = 0; i < list->transform()->childCount(); ++i)
        order.push_back(list->transform()->GetChild(i)->gameObject()->GetComponent<CardLibrary>()->idHero);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 1}));

    // Indexed by hero id, not by display place: hero 1 is last in the list but still at index 1.
    const auto& cards = library->_allCard();
    const CardLibrary& unowned = *cards[1];
    EXPECT_FALSE(unowned.textLevel->gameObject()->activeSelf());
    EXPECT_NE(unowned.ImageHero->tint(), engine::Color::White());
    const CardLibrary& raised = *cards[3];
    EXPECT_TRUE(raised.textLevel->gameObject()->activeSelf());
    EXPECT_EQ(raised.textLevel->text(), "Lv. 7");
    EXPECT_EQ(raised.ImageHero->tint(), engine::Color::White());
    int stars = 0;
    for (const auto& s : raised.stars) stars += s->activeSelf() ? 1 : 0;
    EXPECT_EQ(stars, 3) << "quality 2 shows three stars";
    // The medal goes through a table from hero id to sprite index, and an unowned hero's card
    // shows its medal as well.
    EXPECT_EQ(cards[1]->Medal->sprite(),
              library->spriteMedal[static_cast<size_t>(HeroBalanceTables::idMedalRavude[1])]);
    EXPECT_EQ(cards[0]->Medal->sprite(),
              library->spriteMedal[static_cast<size_t>(HeroBalanceTables::idMedalRavude[0])]);
}

TEST_F(HeroLibrary, AnyCardOpensTheHeroScreenOnItsHeroOverTheLibrary) {
    GameManager::Get().levelHero[2] = 0;
    Open();
    library->_allCard()[2]->OnclickMysefl();
    world.Frame();
    SystemHeroController* hero = nullptr;
    // The library is a child of the anchor too, so children without the hero screen component are
    // skipped.
    for (int i = 0; i < anchor->transform()->childCount(); ++i)
        if (auto* h = anchor->transform()->GetChild(i)->gameObject()->GetComponent<SystemHeroController>())
            hero = h;
    ASSERT_NE(hero, nullptr) << "an unowned hero's card opens the hero screen too";
    EXPECT_EQ(hero->idHr, 2);
    EXPECT_TRUE(library->gameObject()->activeInHierarchy()) << "the library stays open beneath";
}

}  // namespace
