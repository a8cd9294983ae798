#pragma once
// ShopFacility: the production facilities (template "SelectMap/ShopFacility"): the gold and energy mines
// and the three mines that run for days once bought. Each row counts its timer down from the profile's
// stamps once a second, fills its bar, and shows Collect when ready, or Buy for a stopped mine; the buy
// board confirms a purchase. Each row's info button tells what the facility does. The soul mine is bought
// with gems here; the two gem mines are sold by the store (StoreSale), whose grant is followed by
// BuySmallMiningSuccess / BuyBigMiningSuccess.
#include <vector>

#include "engine/Ref.h"
#include "game/items/RollSource.h"
#include "game/items/SetDataItemsInGame.h"
#include "meta/events/EventScreen.h"
#include "meta/events/FacilityRules.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace events {

class EventRow;

class ShopFacility : public EventScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/ShopFacility";

    ShopFacility();
    ~ShopFacility() override;

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<EventRow> facilityCell;
    engine::Ref<engine::GameObject> facilityList;
    engine::Ref<engine::GameObject> InfoBuy;  // the buy board
    engine::Ref<engine::Text> _textNameFacility, _textDesFacility, _textPriceFacility;
    engine::Ref<engine::Button> btnBuyOK, btnBuyNo;

    // Collect (or buy, for a stopped mine) the facility of a type: 0 gold, 1 energy, 2 soul, 3 small gem,
    // 4 big gem.
    void OnclickFacility(int type);
    // The info dialog of the facility of a type (numbered as for a collect).
    void ShowInfoFacility(int type);
    // The buy board for mine 0 (soul), 1 (small gem) or 2 (big gem).
    void OnclickBuyFacility(int typeBoard);
    void OnclickOK();
    void OnclickNo();
    void BuySmallMiningSuccess();
    void BuyBigMiningSuccess();
    void OnclickClose() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    void PreClose() override;
    void Update() override;

private:
    void SetDayAll();
    void Notice(const std::string& key);

    std::vector<engine::Ref<EventRow>> rows_;
    int _typeBoard = 0;
    float tick_ = 0;
    engine::Ref<NotificeController> notice_;
    EngineRollSource rolls_;
    SetDataItemsInGame roller_{rolls_};
};

}  // namespace events
