#pragma once
// What the workshop's panels and popups ask of the screens that hold or opened them, so none of them knows
// another's type.
namespace engine {
class GameObject;
}

// The craft-and-upgrade hub, for its panels: a numbered toast, the material information panel and a dialog
// placed under the hub.
class IWorkshopHub {
public:
    virtual ~IWorkshopHub() = default;
    virtual void ShowNotifice(int type) = 0;
    // The information of material index type of a family (0 crafting material, 1 upgrade material, 2 soul
    // lamp), with the ways to gain it.
    virtual void ShowInfoMateral(int typeMaterial, int type) = 0;
    virtual void SetChild(engine::GameObject* child) = 0;
};

// The equipment screen, for the workshop popups it opens (item awakening, artifact upgrade, affix reroll):
// an item of the bag changed or left it, so its bag, worn slots and hero stats are drawn again.
class IWorkshopPopupOwner {
public:
    virtual ~IWorkshopPopupOwner() = default;
    virtual void RefreshInventory() = 0;
};

// The screen that holds a ways-to-gain list: a stage button opens the stage window of a map inside it, the
// others lead to the campaign map.
class IWayGainOwner {
public:
    virtual ~IWayGainOwner() = default;
    virtual void ShowDialogWindowStage(int idMap) = 0;
    virtual void OpenCampaignMap() = 0;
};

// The screen that holds the awakening's ways to gain (the hero awakening): any hard or hell stage leads to
// the campaign map, the others open the chaos-gate lobby or the summon.
class IAwakenWayOwner {
public:
    virtual ~IAwakenWayOwner() = default;
    virtual void OpenCampaignMap() = 0;
    virtual void LoadChaoGate() = 0;
    virtual void OnclickSummon() = 0;
};
