#pragma once
// The two cells the event screens fill their lists with. EventRow (template "ui/events/EventRow") is one
// line of a list: a title, a detail line, a bar, the rewards it pays as icons, a button and a done mark,
// and an info button where the list has something to tell about the row.
// DayBox ("ui/events/DayBox") is one day of the reward calendar: its reward icon, its day, a tick once
// collected and the frame of the day a collect pays.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/events/Reward.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace events {

// Removes the children of a holder of icons or cells (hidden at once, destroyed at the frame's end).
void ClearChildren(engine::GameObject* parent);

class EventRow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title, detail;
    engine::Ref<engine::GameObject> bar, rewards, done;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonLabel;
    engine::Ref<engine::Button> info;  // hidden unless the list gives the row an info dialog

    // Makes a row from the cell template under parent; its button calls onTap.
    static EventRow* Make(const engine::Ref<EventRow>& cell, engine::GameObject* parent,
                          std::function<void()> onTap);

    void SetTitle(const std::string& text);
    void SetTitleKey(const std::string& key, std::vector<std::string> args = {});
    void SetDetail(const std::string& text);
    // The bar's fill (0 to 1); a negative fill hides the bar.
    void SetBar(float fill);
    void SetRewards(const std::vector<Reward>& list);
    // The button shown (with its label's key) or hidden, and the done mark.
    void SetButton(bool shown, const std::string& key = "");
    void SetDone(bool shown);
    // Shows the info button, which calls onTap.
    void SetInfo(std::function<void()> onTap);

    void Fields(engine::FieldVisitor& f) override;
};

class DayBox : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> icon, tick, selected;
    engine::Ref<engine::Image> picture;  // a hero's or an item's picture, where no reward icon fits
    engine::Ref<engine::Button> button;  // the whole box
    engine::Ref<engine::Text> day, count;

    // Makes a box from the cell template under parent; a tap on it calls onTap.
    static DayBox* Make(const engine::Ref<DayBox>& cell, engine::GameObject* parent,
                        std::function<void()> onTap = {});
    // The day's number, its reward (a picture name for hero and item days), and whether it is collected
    // and whether a collect pays it.
    void Show(int dayIndex, Reward reward, const std::string& pictureName, bool collected, bool isCollectDay);

    void Fields(engine::FieldVisitor& f) override;
};

}  // namespace events
