#pragma once
// The small parts of a battle HUD that every battle controller uses: the floating battle numbers
// (TextmeshBlood), the battle clock (SetTextTimeBattle), the opener of the pause popup (ShowUI), the holder
// of the HUD's templates and widgets (PrefabGamePlay), the movement joystick that joins a fixed and a
// switchable stick (HybirdJoystick), the team-slot hero icons (BgRavudeGamePlay) and the quick-time-event
// display (QuickTimeEventUI). None of them decides anything about the battle: each shows what its controller
// tells it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
namespace BrackwynGames::TaskManagement {
class TaskRunner;
}
class TextHealthBar;
class StatusBar;

// A floating number over a unit: pooled, drawn in the world where it is placed, it pops, rises, fades
// and goes back to the pool. Kinds 0 and 1 show larger values up to "99999999", kind 6 keeps its
// template's word, other kinds show up to "99999".
//
// Numbers that start close together while the earlier ones are still young take the next free place of
// a small fan (up and to alternate sides), so a burst of hits on one unit reads as separate numbers. The
// place moves only the drawing: the number's own transform and its tweens are those of any number.
class TextmeshBlood : public engine::Behaviour, public engine::IWorldDrawable {
public:
    // How long a number holds its place against the numbers that start near it, in seconds.
    static constexpr float kStackSeconds = 0.6f;
    static constexpr int kStackPlaces = 5;
    // The text shown for a value on a number of this kind (the template's text for kind 6).
    static std::string ValueText(int kind, int value, const std::string& templateText);
    // The drawing offset of a place of the fan, in world units (place 0 none).
    static engine::Vector2 StackOffset(int place);

    ~TextmeshBlood() override;
    void SetValue(int blood);
    const std::string& text() const { return _text; }
    float alpha() const { return _alpha; }
    int stackPlace() const { return _place; }
    // Where the number is drawn: its position and its place's offset.
    engine::Vector2 DrawnAt() const;

    int type = 0;
    std::string textMeshBlood;  // the template's text (the word of kind 6)
    // The highest world height the number is drawn at (its place's lift included).
    float ceiling = 1e9f;
    engine::Color color{1, 1, 1, 1};
    float size = 0.34f;  // world units

    void DrawWorld(engine::DrawList& list) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Settle();
    void KillTweens();
    void TakePlace();
    void LeavePlace();
    std::string _text;
    float _alpha = 1;
    std::vector<int> _tweens;
    int _place = 0;
    float _born = 0;
    engine::Vector2 _start{}, _origin{};
    bool _placed = false;
};

// The battle clock: whole minutes and two-digit seconds, from cached number texts.
class SetTextTimeBattle : public engine::Behaviour {
public:
    void SetTextTime(float curTimeBattle);
    engine::Ref<engine::Text> TextMinute, TextSec;
    void Fields(engine::FieldVisitor& f) override;
};

// Opens the battle popups under the HUD's centre anchor.
class ShowUI : public engine::Behaviour {
public:
    static constexpr const char* kSettingPath = "UIGP/systemSetting";
    // Opens the pause popup (the settings dialog in its battle layout, which finds the running battle
    // itself) under the centre anchor; null when it cannot load.
    engine::GameObject* ShowUIPauseGamePlay();
    engine::Ref<engine::Transform> pointMid;
    engine::Ref<engine::GameObject> _settingPrefab;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
};

// The row of the support potions the player took into the battle: when it starts, one icon per potion kind
// whose mark is set (kind order), a copy of `_potion` at half scale showing `_sprite[kind]`. The marks are
// read when the scene wakes: the heroes' set-up spends them (clears them) before the row starts.
class PotionSupportGamePlay : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _potion;
    std::vector<std::string> _sprite;  // by potion kind
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<size_t> _taken;
};

// The HUD's templates and widgets, read by the battle controller.
class PrefabGamePlay : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> textDmgPlayerFly, textDmgEnemiesFly, textDmgEnemiesCritFly, textHpFly,
        textMiss, textEvade;
    engine::Ref<engine::GameObject> StatusBuffHp, StatusMainHero;
    engine::Ref<engine::GameObject> btnSetting;
    engine::Ref<engine::Button> _btnDash;
    engine::Ref<engine::Image> ImageAutoAttackMode, ImageAutoSkillMode;
    std::vector<std::string> spriteAutoModeAttack, spriteAutoModeSkill;  // index 0 off, 1 on
    engine::Ref<engine::Transform> textAnchor;                           // the parent of the floating numbers
    std::vector<engine::Ref<TextHealthBar>> _healthBars;
    std::vector<engine::Ref<StatusBar>> _statusBars;
    void Fields(engine::FieldVisitor& f) override;
};

// The movement joystick: a fixed stick and a second one that follows the finger when the player's
// joystick setting is 1; whichever the player uses, its moves are raised as this joystick's own, and
// the fixed stick is hidden while the second one is pressed.
class HybirdJoystick : public engine::Joystick {
public:
    static engine::Joystick::Mode ModeFor(int joystickType) {
        return joystickType == 1 ? Mode::Dynamic : Mode::Static;
    }
    void RefreshJoystick();
    engine::Ref<engine::Joystick> _staticJoystick, _dynamicJoystick;
    void Fields(engine::FieldVisitor& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind(engine::Joystick* j, bool dynamic);
    void Unbind(engine::Joystick* j, bool dynamic);
    void OnChildMoveStart() { RaiseMoveStart(); }
    void OnChildMove(engine::Vector2 d) { RaiseMove(d); }
    void OnChildMoveEnd() { RaiseMoveEnd(); }
    void OnDynamicPress();
    void OnDynamicRelease();
};

// One team slot's hero icon.
class BgRavudeGamePlay : public engine::Behaviour {
public:
    static std::string IconPath(int idHero) { return "IconHero/iconHero-" + std::to_string(idHero); }
    void SetIconRavude();
    void SetIconWorldBoss();
    void SetIconRavudeFollowId(int IdHr);
    int idPos = 0;
    int type = 0;
    engine::Ref<engine::Image> IconHero;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
};

// Plays a small HUD animation while a skill's quick-time event of its id runs.
class QuickTimeEventUI : public engine::Behaviour {
public:
    int _id = 0;
    engine::Ref<BrackwynGames::TaskManagement::TaskRunner> _taskRunner;
    engine::UiEvent<> _onDeactive;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnQuickTime(int id, bool active);
    bool _listening = false;
};
