/*
 * Makes and fills the two kinds of cell the event screens use: a list row and a calendar day box.
 * Both Make methods go through MakeCell, which copies a template cell and connects its button. The
 * owner then fills the cell through its setters, or through DayBox::Show, and may do so again,
 * since reward icons are cleared before new ones are made.
 */
#include "meta/events/EventCells.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/ToastReward.h"

namespace events {

namespace {

// Makes a cell from its template under parent; the cell's button (its member `tapped`) calls onTap.
template <class T>
T* MakeCell(const engine::Ref<T>& cell, engine::GameObject* parent, engine::Ref<engine::Button> T::*tapped,
            std::function<void()> onTap) {
    T* original = cell.Get();
    // Without a template or a parent there is no cell, so callers must test the result.
    if (!original || !parent) return nullptr;
    engine::GameObject* made = engine::Engine::Current().Instantiate(original->gameObject());
    made->transform()->SetParent(parent->transform(), false);
    made->transform()->SetLocalScale({1, 1, 1});
    // Shows the copy even when its template is kept hidden.
    made->SetActive(true);
    T* component = made->GetComponent<T>();
    // The member pointer tells which button to use, so both cell types share this code. An empty
    // onTap connects nothing, and a copy without a T component comes back as null.
    if (component && onTap)
        if (engine::Button* b = (component->*tapped).Get()) b->onClick.AddListener(std::move(onTap));
    return component;
}

}  // namespace

void ClearChildren(engine::GameObject* parent) {
    if (!parent) return;
    engine::Transform* t = parent->transform();
    // Hidden at once, so a layout group lays out only the new ones; gone at the end of the frame.
    for (int i = t->childCount() - 1; i >= 0; --i) {
        t->GetChild(i)->gameObject()->SetActive(false);
        engine::Destroy(t->GetChild(i)->gameObject());
    }
}

EventRow* EventRow::Make(const engine::Ref<EventRow>& cell, engine::GameObject* parent,
                         std::function<void()> onTap) {
    return MakeCell(cell, parent, &EventRow::button, std::move(onTap));
}

void EventRow::SetTitle(const std::string& text) {
    ravude::ui::SetText(title.Get(), text);
}

void EventRow::SetTitleKey(const std::string& key, std::vector<std::string> args) {
    if (engine::Text* t = title.Get()) t->SetKey(key, std::move(args));
}

void EventRow::SetDetail(const std::string& text) {
    ravude::ui::SetText(detail.Get(), text);
}

void EventRow::SetBar(float fill) {
    // A negative fill means no bar, and callers pass -1 for that. 0 still shows the bar, empty.
    ravude::ui::SetActive(bar.Get(), fill >= 0);
    if (fill >= 0) ravude::ui::SetBar(bar.Get(), fill);
}

void EventRow::SetRewards(const std::vector<Reward>& list) {
    engine::GameObject* holder = rewards.Get();
    // Makes repeated calls replace the icons instead of adding to them; an empty list just clears
    // the row.
    ClearChildren(holder);
    for (const Reward& r : list) MakeRewardIcon(r.code, r.count, false, holder);
}

void EventRow::SetButton(bool shown, const std::string& key) {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
    // The label is left as it was when the button is hidden or the key is empty.
    if (shown && !key.empty()) ravude::ui::SetKey(buttonLabel.Get(), key);
}

void EventRow::SetDone(bool shown) {
    ravude::ui::SetActive(done.Get(), shown);
}

void EventRow::SetInfo(std::function<void()> onTap) {
    engine::Button* b = info.Get();
    if (!b) return;
    b->gameObject()->SetActive(true);
    // Each call adds one more listener, so call this once per row; a second call would make one
    // tap run both.
    b->onClick.AddListener(std::move(onTap));
}

void EventRow::Fields(engine::FieldVisitor& f) {
    f("title", title);
    f("detail", detail);
    f("bar", bar);
    f("rewards", rewards);
    f("done", done);
    f("button", button);
    f("buttonLabel", buttonLabel);
    f("info", info);
}

DayBox* DayBox::Make(const engine::Ref<DayBox>& cell, engine::GameObject* parent,
                     std::function<void()> onTap) {
    return MakeCell(cell, parent, &DayBox::button, std::move(onTap));
}

// Draws a day in one of two ways: with a picture name, the picture and a count text; without one,
// a reward icon. Every part is set on each call, so a box can be redrawn after a collect.
void DayBox::Show(int dayIndex, Reward reward, const std::string& pictureName, bool collected,
                  bool isCollectDay) {
    ravude::ui::SetText(day.Get(), std::to_string(dayIndex + 1));
    // Cleared for both kinds of day, so no icon from an earlier call stays behind.
    ClearChildren(icon.Get());
    const bool picturedDay = !pictureName.empty();
    if (engine::Image* image = picture.Get()) {
        image->gameObject()->SetActive(picturedDay);
        if (picturedDay) image->SetSprite(pictureName);
    }
    ravude::ui::SetActive(count.Get(), picturedDay);
    // A count of 3 reads "x3". The other days hide this text and hand the count to the reward
    // icon.
    if (picturedDay) ravude::ui::SetText(count.Get(), "x" + std::to_string(reward.count));
    // The icon tells what it pays when tapped, as the box around it does.
    else if (engine::GameObject* made = MakeRewardIcon(reward.code, reward.count, true, icon.Get()))
        made->transform()->SetLocalScale({0.7f, 0.7f, 1});
    ravude::ui::SetActive(tick.Get(), collected);
    ravude::ui::SetActive(selected.Get(), isCollectDay);
    // Passing collected both ways also takes the grey off when the box is shown again for an
    // uncollected day.
    if (engine::Image* image = picture.Get()) ravude::ui::SetGrey(image, collected);
}

void DayBox::Fields(engine::FieldVisitor& f) {
    f("icon", icon);
    f("tick", tick);
    f("selected", selected);
    f("picture", picture);
    f("day", day);
    f("count", count);
    f("button", button);
}

}  // namespace events

ENGINE_COMPONENT(events::EventRow);
ENGINE_COMPONENT(events::DayBox);
