#pragma once
// WorldBossController: the world boss's lobby ("SelectMap/WorldBoss"), opened by the main menu once the
// mode's configuration said it is open (the menu hands the reply over). It shows the season's bar and time
// left, the three bosses with their shared health and the days each can be fought (a boss of another day
// is grey and cannot be picked), one key per boss, and the single-hero picker, whose heroes are free only
// for the boss of their medal. Start checks the key, the hero and the boss's health in that order (each
// refusal a banner that changes nothing), spends the boss's key and loads the fight. Rank opens the damage
// rankings. The lobby itself makes no back-end call.
#include <array>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "online/ranked/RankedCalls.h"
#include "online/ranked/RankedRecords.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class NotificeController;
class PickHeroWorldBoss;

class WorldBossController : public ravude::ui::Screen, public IConfiguredScreen, public IMenuScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/WorldBoss";

    // The boss cards, in boss order.
    std::vector<engine::Ref<engine::Text>> textKey, textBoss, healthPercent;
    std::vector<engine::Ref<engine::Image>> ImageBoss;
    std::vector<engine::Ref<engine::GameObject>> posBoss, healthBars;
    engine::Ref<engine::GameObject> selectBoss, _progressSeason, popupPoint;
    engine::Ref<engine::Text> _timeEndSeason;
    engine::Ref<PickHeroWorldBoss> _pickHero;

    void SetServerConfig(const std::string& reply) override;
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) override;
    // The weekday the lobby counts with (0 Sunday to 6 Saturday); the device's local day unless set.
    void SetDayOfWeek(int day) { dayOfWeek_ = day; }

    void OnclickSelectBoss(int id);
    void OnclickStart();
    void OnclickRankReward();
    void OnclickBack() { Close(); }

    int SelectedBoss() const { return idBtn; }
    const ranked::ServerWorldBoss& Config() const { return _dataServer; }
    const std::string& LastRefusal() const { return refusal_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void PreShow() override;

private:
    void SetBossDay();
    void ShowRefusal(const std::string& key);
    engine::GameObject* Anchor() const;

    ranked::ServerWorldBoss _dataServer;
    int dayOfWeek_ = -1;
    int idBtn = 0;
    std::string refusal_;
    ravude::ui::Owner<IMainMenu> menu_;
    engine::GameObject* menuPoint_ = nullptr;
    engine::Ref<NotificeController> notice_;
    ranked::RankedDump dump_;
};
