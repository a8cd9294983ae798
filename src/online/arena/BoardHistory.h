#pragma once
// BoardHistory: one row of the arena's three lists (opponents, top list, history): the player's name,
// team level, power, three-hero team with quality stars, avatar, country flag and medal; a history row
// also its result and the kind of battle. Names are other players' text: they show without rich-text
// tags. The medal is ProfileRules::MedalOf of the row's stars.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "online/arena/ArenaProtocol.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The medal widgets a lobby, a row and the result screen draw a star count into.
struct MedalWidgets {
    engine::Image* medal = nullptr;
    std::vector<engine::Image*> stars;
    engine::GameObject* starRow = nullptr;
    engine::GameObject* counter = nullptr;
    engine::Text* counterText = nullptr;
};
// Draws the medal of a star count (with the counter from 105 on unless capped, as the result screen
// draws it). Pictures: "ImageMedal/<tier>" and "StarRank/<colour>" (3 the unlit star).
void DrawMedal(const MedalWidgets& w, int stars, bool counter = true);
// The flag picture of a country code: "Flags/XX" when the art table has it, else "Flags/Unknown".
std::string FlagPicture(const std::string& country);

class BoardHistory : public engine::Behaviour {
public:
    int stt = 0;
    std::vector<engine::Ref<engine::GameObject>> bgHero;  // the three slots
    std::vector<engine::Ref<engine::GameObject>> starHr;  // five quality stars per slot, slot after slot
    std::vector<engine::Ref<engine::Image>> iconHero;
    engine::Ref<engine::Image> imgBg, avatar, Flag, MedalArena, iconBattle;
    std::vector<engine::Ref<engine::Image>> ImageStar;
    engine::Ref<engine::GameObject> starRank, starThua;
    engine::Ref<engine::Text> textName, textLevel, textBattleForce, WinLose, textStt, textStarThua;
    std::vector<std::string> spriteBg{"Ui/ItemBg1", "Ui/ItemBg0"};  // [0] picked, [1] plain
    std::vector<std::string> spriteIconBattle{"Arena/IconDefence", "Arena/IconAttack"};

    // An opponent or top-list row, numbered stt + 1.
    void SetBoardArena(const DataUserArena& data, int index);
    void SetBoardHistory(const ArenaProtocol::InfoHistoryArena& entry);
    void SetMedal(int star);
    void SetAvatar(int id);
    void SetFlag(const std::string& countryCode);
    void SetIconBattle(int id);
    void ChangeColor(int id);

    void Fields(engine::FieldVisitor& f) override;

private:
    void SetTeam(const std::string& teamInfo);
    void SetName(const std::string& name);
    void SetLevelAndPower(int level, int power);
};
