#pragma once
// MapController: one map button of the campaign map: its picture, name plate and paper-scroll banner,
// and the reveal steps the map screen asks of it (open, unlock, lock, show). The picture has no
// skeleton here: each animation is a short tween whose end stands for the animation's end.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/campaign/ICampaignMapOwner.h"
#include "ui/kit/Owner.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MapController : public engine::Behaviour {
public:
    int id = 0;
    engine::Ref<engine::GameObject> skeletonMap;   // the map picture
    engine::Ref<engine::GameObject> skeletonCuon;  // the paper-scroll banner
    engine::Ref<engine::GameObject> NameMap, NameMapCuon;
    engine::Ref<engine::GameObject> LockMark;  // the lock and its shade over a map not reached yet
    engine::Ref<engine::Transform> pointParent, pointTop;
    ravude::ui::Owner<ICampaignMapOwner> _selectMap;
    float NumberPosX = 0;
    // What the button last played: "idle", "unlock", "born", "idle2" (the dump shows it).
    std::string animation;

    virtual void SetUp();
    virtual void OpenMap();
    virtual void Unlock();
    virtual void Lock();
    void ShowActive();
    void ShowMapNoSkeleton();
    void HideNameMap();
    void ShowNameMap();
    void SetMapBackPointParent();
    void SetCuonOpen();
    void SetAnimMap(const std::string& name);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override { SetUp(); }
    // The end of the reveal's "unlock" (and of "born" for the island).
    virtual void UnlockDone();
    void CatchTaps(bool on);
    // The lock mark over the picture while the map is not reached.
    void Tint(bool reached);
    void TutorialCheck();

private:
    void BannerOpened();
};
