#pragma once
// PickHero: the hero-team picker board a lobby holds (template "SelectMap/PickHero"; the campaign stage
// window places it in its team area). One box per hero, three slot views with the picked heroes (slot 0
// the leader, the third slot locked until the campaign opens it), a picked mark on each chosen box, the
// team's power and, on the campaign board (typeBoard 0), every hero's energy. The team is the profile's
// ravudeBattle; the rules are meta/ravude/PickHero's. A defence board (typeBoard 2) edits a working copy
// of the arena defence team and hands it to onConfirm.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class BoxHeroController;

class PickHero : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "SelectMap/PickHero";
    static constexpr int kDefenceBoard = 2;
    static constexpr int kEnergyBoard = 0;

    int typeBoard = 0;
    std::vector<int> ravudeDefArena{-1, -1, -1};  // the defence board's working copy
    std::function<void()> onTap;  // the lobby's reaction to every tap (the stage window hides its mode panel)
    std::function<void(const std::vector<int>&)> onConfirm;  // the arena lobby takes the defence team

    // Widgets, bound in the template: per slot its view, empty hint, figure, name and five stars (slot
    // after slot); the third slot's lock and pick marks; the box grid, the confirm button, the power.
    std::vector<engine::Ref<engine::GameObject>> slotViews, slotEmpty;
    std::vector<engine::Ref<engine::Image>> slotFigures;
    std::vector<engine::Ref<engine::Text>> slotNames;
    std::vector<engine::Ref<engine::GameObject>> slotStars;
    engine::Ref<engine::GameObject> lock3, pick3, boxGrid;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Text> textPower;

    void OnclickHero(int idHero);
    void OnclickHeroDefensive(int idHero);
    void OnclickConfirm();
    // Compacts the team and redraws slot views, picked marks and energy texts.
    void SetAnimAndPosAnim();
    // Redraws the filled slots' views and hides the empty ones.
    void SetSkeletonStart();
    // Recomputes, shows and stores the attack team's power.
    void SetPowerTeam();
    void SetBoxHeroAgain();
    void SetTextEnergyHero();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    std::vector<int>& Team();
    void SetPosAnim();
    // Draws each filled slot's view (showing a hidden one only when showFilled) and hides empty ones.
    void DrawSlots(bool showFilled);
    void SetIconPicked();
    void ShowPower(int power);
    bool Owned(int idHero) const;

    std::vector<engine::Ref<BoxHeroController>> boxHero_;
};
