// The mail box's rows and reward cells: the mail shown lists each reward as a cell with the reward's own
// icon and its count in digits, grey once the reward was taken; tapping a row makes it the only one
// highlighted.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/MailBox.h"
#include "game/profile/MailSystem.h"
#include "online/mail/MailButton.h"
#include "online/mail/MailItemReward.h"
#include "online/mail/SystemMailController.h"
#include "support/TestWorld.h"
#include "ui/rewards/RewardInfo.h"

namespace {

struct MailBoxWorld {
    TestWorld world;
    SystemMailController* box = nullptr;
    explicit MailBoxWorld(std::vector<MailSystem> mails) {
        MailBox& list = MailBox::Get();
        list.listMail.clear();
        for (MailSystem& m : mails) list.listMail.push_back(std::make_shared<MailSystem>(std::move(m)));
        engine::GameObject* canvas = world.Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* made = world.Spawn("ui/mail/SystemMail");
        made->transform()->SetParent(canvas->transform(), false);
        box = made->GetComponent<SystemMailController>();
        world.Seconds(0.6f);
    }
    std::vector<MailItemReward*> Cells() const {
        return box->_rewardsRow->GetComponentsInChildren<MailItemReward>();
    }
    std::vector<MailButton*> Rows() const { return box->gameObject()->GetComponentsInChildren<MailButton>(); }
};

// Whether every picture of a cell's icon is grey (none: false).
bool Grey(const MailItemReward* cell) {
    const auto images = cell->_icon->GetComponentsInChildren<engine::Image>(true);
    return !images.empty() && std::all_of(images.begin(), images.end(),
                                          [](const engine::Image* i) { return i->tint().r < 0.5f; });
}

TEST(MailBoxScreen, EachRewardOfTheShownMailIsACellWithItsIconAndDigits) {
    // Gold, an equipment piece and a hero: each with the icon the reward table gives it.
    MailBoxWorld w({MailSystem(0, 0, "Gift", "12-24-2026", "For you", {0, 1005, 503}, {250, 1, 1}, 0)});
    ASSERT_NE(w.box, nullptr);
    const std::vector<MailItemReward*> cells = w.Cells();
    ASSERT_EQ(cells.size(), 3u);
    const char* counts[] = {"250", "1", "1"};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->_countTxt->text(), counts[i]);
        EXPECT_FALSE(Grey(cells[i]));
        ASSERT_GT(cells[i]->_icon->transform()->childCount(), 0) << "reward " << cells[i]->_idReward;
    }
    auto shows = [](MailItemReward* cell, const std::string& picture) {
        for (engine::Image* image : cell->_icon->GetComponentsInChildren<engine::Image>(true))
            if (image->sprite() == picture) return true;
        return false;
    };
    EXPECT_TRUE(shows(cells[0], "Currency/Gold"));
    EXPECT_TRUE(shows(cells[1], "ImageItem/" + reward_info::EquipmentPicture(5)));
    EXPECT_TRUE(shows(cells[2], "IconHero/iconHero-3"));
}

TEST(MailBoxScreen, ATakenRewardShowsGreyAndTheTappedRowIsTheOnlyYellowOne) {
    MailBoxWorld w({MailSystem(0, 0, "First", "12-20-2026", "", {1}, {5}, 1),
                    MailSystem(1, 0, "Second", "12-21-2026", "", {0}, {100}, 0),
                    MailSystem(2, 0, "Third", "12-22-2026", "", {0}, {100}, 0)});
    const std::vector<MailButton*> rows = w.Rows();
    ASSERT_EQ(rows.size(), 3u);
    for (MailButton* row : rows) {
        if (row->_dataMail->_title != "First") continue;
        row->OnClickMailBtn();
        w.world.Frames(1);  // the cells of the mail shown before are gone at the frame's end
        const std::vector<MailItemReward*> cells = w.Cells();
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_TRUE(Grey(cells[0]));
        EXPECT_TRUE(cells[0]->_isRewarded);
    }
    rows[2]->OnClickMailBtn();
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->active(), i == 2) << "row " << i;
}

}  // namespace
