#pragma once
// SystemClearArena: the arena's result screen ("UIGP/systemClearArena"), opened by the arena battle and
// handed its outcome once (IModeResult). It shows both players side by side (name, power, avatar, team
// with quality stars, the medal of the stars the result is expected to leave them with), the PvP coins of
// a win, raises the win's mission event, and posts the result to the back end, which moves the stars and
// pays the coins: the screen credits nothing. A post that is not answered "1" offers the retry panel,
// again as often as the player agrees; declining leaves the battle unrecorded.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "flow/results/IModeResult.h"
#include "game/data/DataUserArena.h"
#include "services/HttpRequest.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class SystemClearArena : public engine::Behaviour, public IModeResult {
public:
    static constexpr int kWinCoins = 3;
    static constexpr const char* kDumpSection = "arenaResult";

    std::vector<engine::Ref<engine::GameObject>> title;  // [0] victory, [1] defeat
    engine::Ref<engine::GameObject> bgCoin, Noti, Loading;
    engine::Ref<engine::Text> textCoinPVP, textMyName, textMyPower, textYourName, textYourPower, textMyStars,
        textYourStars;
    engine::Ref<engine::Image> MyAvatar, MyMedal, YourAvatar, YourMedal;
    std::vector<engine::Ref<engine::Image>> ImageMyStar, ImageYouStar, ImageMyHero, ImageYourHero;
    std::vector<engine::Ref<engine::GameObject>> _bgMyHero, _bgYourHero;
    std::vector<engine::Ref<engine::GameObject>> starsMyHero,
        starsYourHero;  // five per slot, slot after slot

    void SetUp(const ModeOutcome& outcome) override;
    void PostResult();
    void OnclickOk();
    void OnclickNo();
    void OnclickHome();
    void OnclickReplay();

    int victory = 0;
    int bonuscoin = 0;
    int bonusStarVuotCap = 0;
    int myStarAfterResult = 0;
    int yourStarAfterResult = 0;
    bool Sent() const { return sent_; }
    bool Posting() const { return request_ != nullptr; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetDataMine();
    void SetDataEnemy();
    void Leave(int indexMain);
    std::string DumpJson() const;

    DataUserArena _dataCompetitor;
    std::shared_ptr<services::HttpRequest> request_;
    bool sent_ = false, setUp_ = false;
    int dumpSection_ = 0;
};
