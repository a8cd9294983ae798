#pragma once
// RankWorldBoss: the world boss's damage rankings ("SelectMap/RankWorldBoss"), one tab per boss. A tab
// shows its boss's ranking as the back end sends it, best first, one row per entry the board has room
// for: the player's avatar, name, team level and damage. Every switch asks for that boss's ranking again;
// a reply fills the rows of the tab it was asked for. Its reward board lists what each band of ranks
// earns (the world boss's reward table of the content). No connection shows the failure's text and closes
// the board.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "online/ranked/RankRewardBoard.h"
#include "online/ranked/RankedCalls.h"
#include "online/ranked/RankedParts.h"
#include "online/ranked/RankedRecords.h"
#include "services/HttpRequest.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class NotificeController;

class RankWorldBoss : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/RankWorldBoss";
    static RankWorldBoss* Open(engine::GameObject* parent) { return OpenOn<RankWorldBoss>(parent); }

    RankWorldBoss()
        : Screen({.openSeconds = 0.25f,
                  .openEase = engine::Ease::OutBack,
                  .closeSeconds = 0.2f,
                  .closeEase = engine::Ease::InBack}) {}

    engine::Ref<engine::GameObject> Board, rowParent, rowTemplate, rewardBoard;
    engine::Ref<ranked::RankRewardBoard> rewardTable;  // on rewardBoard: what each rank band earns
    std::vector<engine::Ref<engine::Image>> btnTabs;
    std::vector<engine::Ref<engine::Text>> tabLabels;  // each tab's "Boss N", in tab order

    void SwitchRankBoard(int idBoard);
    void OnclickReward();
    void OnclickCloseReward();
    void OnclickClose() { Close(); }

    int Tab() const { return tab_; }
    int RowsShown() const;

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }
    void Awake() override;
    void OnDestroy() override;
    void PreShow() override;
    void Update() override;

private:
    void MakeRows();
    void ShowTab();
    void Fail(const std::string& text);

    struct Row {
        engine::Ref<engine::GameObject> row;
        engine::Ref<ranked::RankRow> parts;
    };
    std::vector<Row> rows_;
    std::array<std::vector<ranked::PlayerWorldBoss>, 3> ranking_;
    std::array<std::shared_ptr<services::HttpRequest>, 3> requests_;
    int tab_ = 0;
    ranked::RankedCalls calls_;
    ranked::RankedDump dump_;
    engine::Ref<NotificeController> notice_;
};
