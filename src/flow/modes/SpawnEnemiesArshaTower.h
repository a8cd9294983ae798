#pragma once
// SpawnEnemiesArshaTower: the opponent of a tower floor (scene "ArshaTower"): one elite chosen by the
// floor (the profile's key_floorsTower, 1 to 26), at that floor's attack, health and armour levels with
// the stats of monster row 99 + floor. The tower controller places it when the ready phase begins
// (RunReadyGo). The spawner's only verdict is the win: 3 s after the last "EnemyKiller" of a burst, with
// no enemy left, it tells the controller; on floor 22 the first "EnemyKiller" wins at once.
//
// The templates are the story elites "Elite@<name>"; a floor whose elite is not among the game's
// templates places nothing (logged), and such a floor can only end on the clock or a fall.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class EventParam;
class SetDataEnemiesGamePlay;
namespace engine {
class GameObject;
class Image;
}  // namespace engine
namespace Framework::Character {
class Actor;
}

// The tower controller as its floor spawner sees it.
class IFloorOwner {
public:
    virtual ~IFloorOwner() = default;
    virtual bool FloorDecided() const = 0;
    virtual void FloorWon() = 0;
};

class SpawnEnemiesArshaTower : public engine::Behaviour {
public:
    static constexpr int kFloors = 26;
    static constexpr int kInstantWinFloor = 22;
    static constexpr float kCheckDelay = 3;
    static constexpr float kHurtChance = 0.15f;
    static constexpr const char* kMonsterFolder = "BaseFramework/Prefabs/Monsters_Story/";
    // The elites by floor - 1.
    static constexpr std::array<const char*, kFloors> _nameResourceElte = {
        "Elite@ChoGiap",        "Elite@CanVeHauAn", "Elite@RiuChienPhiNhieu", "Elite@CungBungBu",
        "Elite@PhapSuMepMap",   "Elite@ChuotKhoeo", "Elite@XuongRongAmUot",   "Elite@ThanLanCucSuc",
        "Elite@HoaBaDau",       "Elite@CuPhuThuy",  "Elite@ChuotBun",         "Elite@RuaSatThu",
        "Elite@BoMongDocDuoc",  "Elite@NamMatSo",   "Elite@PhuThuyMunCoc",    "Elite@HaiCauMomBua",
        "Elite@MrRoiRac",       "Elite@BoXuLong",   "Elite@ThoSanXuongCa",    "Elite@MrXuongTo",
        "Elite@PhuThuyXuongCa", "Elite@TacKeSacSo", "Elite@CaoTauTau",        "Elite@ChanChuongKhongLo",
        "Elite@ChonDien",       "Elite@RongDaDo"};
    // Attack, health and armour levels by floor - 1.
    static constexpr std::array<std::array<int, 3>, kFloors> dataArshaTower = {
        {{10, 20, 1},      {20, 30, 5},      {30, 50, 9},      {40, 120, 13},    {50, 200, 17},
         {65, 400, 21},    {80, 600, 25},    {95, 800, 29},    {110, 1100, 33},  {125, 1400, 37},
         {145, 1600, 41},  {165, 2100, 45},  {185, 2600, 49},  {205, 3100, 53},  {225, 3800, 57},
         {265, 4800, 61},  {305, 5800, 65},  {345, 7800, 69},  {385, 10800, 73}, {425, 13800, 77},
         {445, 16000, 81}, {465, 18000, 85}, {485, 20000, 90}, {505, 22000, 95}, {525, 24000, 100},
         {545, 26000, 106}}};

    // Places the floor's elite.
    void RunReadyGo();
    void EnemyDeath(const EventParam& param);
    void SetController(IFloorOwner* owner) { _owner = owner; }

    int idElite = 0;
    int levelAPElite = 0, levelHPElite = 0, levelArmorElite = 0;
    Framework::Character::Actor* Elite() const;
    bool CheckPending() const { return _checkCall != 0; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InstanceChild(int id);
    void checkEnemiesDeath();

    engine::Ref<SetDataEnemiesGamePlay> _setDataEnemies;
    engine::Ref<engine::Image> _startPanel;
    engine::Ref<engine::GameObject> _elite;
    IFloorOwner* _owner = nullptr;
    int _checkCall = 0;
    bool _listening = false;
};
