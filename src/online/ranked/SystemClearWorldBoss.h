#pragma once
// SystemClearWorldBoss: the result of a world-boss fight ("UIGP/systemClearWorldBoss"), opened by the
// battle with the seconds left on its clock and the damage the fight dealt. It shows its board at once
// with the time fought and the damage, credits the fought boss's fixed reward (and 5 black pearls), starts
// the background upload of the profile and posts the damage to the boss's ranking. Only "1" counts as
// posted; any other reply or no connection shows the retry prompt, whose OK uploads and posts the same
// damage again and whose No leaves it unposted. Every post of the fight carries the fight's one id (made
// when the screen is set up), so a retry after a reply that was lost on its way does not count it twice. Home
// goes to the main menu, Replay to the menu that asks for the world boss's configuration again and reopens
// its lobby.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "flow/results/IModeResult.h"
#include "online/ranked/RankedCalls.h"
#include "services/HttpRequest.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class SystemClearWorldBoss : public ravude::ui::Screen, public IModeResult {
public:
    static constexpr const char* kTemplate = "UIGP/systemClearWorldBoss";
    static constexpr int kReplayIndex = 6;  // GameManager::indexMain of the world boss

    SystemClearWorldBoss() : Screen({.openFrom = 1}) {}

    engine::Ref<engine::GameObject> Board, Noti;
    engine::Ref<engine::Text> textTime, textDamage, textMaterial;
    engine::Ref<engine::Image> imgMaterial;
    std::vector<std::string> spriteMaterial;  // the reward pictures of bosses 0, 1 and 2

    void SetUp(const ModeOutcome& outcome) override;
    void UpdateDataWorldBoss();
    void OnclickOk();
    void OnclickNo();
    void OnclickHome();
    void OnclickReplay();

    bool Posting() const { return static_cast<bool>(request_); }
    bool Posted() const { return posted_; }
    int Posts() const { return posts_; }
    const std::string& FightId() const { return fightId_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    bool CanBack() const override { return false; }

private:
    void Unposted(const std::string& why);

    int _time = 0;
    std::int64_t damage = 0;
    bool setUp_ = false, posted_ = false;
    int posts_ = 0;
    std::string fightId_;
    std::shared_ptr<services::HttpRequest> request_;
    ranked::RankedCalls calls_;
    ranked::RankedDump dump_;
};
