#pragma once
// Heroes 0 to 3 on small hand-made records: a plain stat row with energy 10 + 0.5 a level, growth and
// empty awakening rows, level 1, no items or talents.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "support/TestWorld.h"
#include "ui/notices/NotificeController.h"

class HeroFixture : public testing::Test {
protected:
    void SetUp() override {
        GameManager::Get().Tutorial = 10;
        GameManager::Get().levelTalentAtkFake.assign(14, 0);
        GameManager::Get().levelTalentDefFake.assign(12, 0);
        GameManager::Get().levelTalentSupportFake.assign(13, 0);
        for (int id = 0; id < 4; ++id) {
            DataController::Get().ListHeroStat.push_back(
                HeroStat::Create(id, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45 + id, 700, 12, 0, 165, 0, 60, 40, 2, 50,
                                 10, 0, 4, 75, 1.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f));
            DataController::Get().ListHeroAttribute.push_back(
                HeroAttribute::Create(id, 4, 5, 6, 7, 8, 70, 80, 90, 100, 110, 1, 2, 3, 4, 5));
            DataController::Get().ListHeroInfo.push_back(
                HeroInfo::Create(id, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0},
                                 {0, 0, 0}, {0, 0, 0}, 0));
        }
        GameManager::Get().levelHero.assign(18, 0);
        for (int id = 0; id < 4; ++id) GameManager::Get().levelHero[static_cast<size_t>(id)] = 1;
    }
    HeroInfo& Info(int id) { return *DataController::Get().GetHeroByID(id); }

    // The text a player reads at path under a screen; "<none>" (and a failure) when nothing is there.
    static std::string ShownAt(const engine::Component* screen, const std::string& path) {
        engine::Transform* t = screen->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->DisplayedText() : std::string("<none>");
    }
    // The notice a screen shows under its anchor (one being removed does not count), or none.
    static NotificeController* NoticeUnder(const engine::GameObject* anchor) {
        for (int i = 0; anchor && i < anchor->transform()->childCount(); ++i) {
            engine::GameObject* o = anchor->transform()->GetChild(i)->gameObject();
            auto* notice = o->GetComponent<NotificeController>();
            if (notice && !o->IsDestroyRequested()) return notice;
        }
        return nullptr;
    }

    TestWorld world;
};
