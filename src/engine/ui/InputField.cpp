/*
 * Keeps an editable string and shows it through a linked label, or draws it itself when there is
 * none. Text that is set, typed or present at Awake passes through Accept, the one place where
 * content type and limit are applied. A change is stored first, then shown by UpdateLabel, and
 * only then announced. Focus brackets an edit: ActivateInputField saves the text for escape,
 * Update feeds in the keys while focused_ holds, and DeactivateInputField announces the end.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/render/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/Utf8.h"

namespace engine {

// Refused characters are dropped and the scan goes on. Accepted ones join have at once, so the
// sign and point rules see them: a decimal field turns "1-2.5.3" into "12.53".
std::string InputField::Accept(const std::string& current, const std::string& utf8, size_t* taken) const {
    std::vector<char32_t> have = utf8::Decode(current);
    size_t units = 0;
    for (char32_t c : have) units += utf8::Utf16Units(c);
    std::string out;
    size_t count = 0;
    for (char32_t c : utf8::Decode(utf8)) {
        bool ok = true;
        switch (contentType_) {
            case ContentType::Standard:
                ok = (c >= 0x20 && c != 0x7F) || (c == '\n' && multiLine_);
                break;
            case ContentType::IntegerNumber:
                ok = (c >= '0' && c <= '9') || (c == '-' && have.empty());
                break;
            case ContentType::DecimalNumber: {
                bool hasPoint = false;
                for (char32_t h : have) hasPoint = hasPoint || h == '.';
                ok = (c >= '0' && c <= '9') || (c == '-' && have.empty()) || (c == '.' && !hasPoint);
                break;
            }
            case ContentType::Alphanumeric:
                ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                break;
        }
        if (!ok) continue;
        size_t u = utf8::Utf16Units(c);
        // Stops instead of skipping, so nothing after the refused character slips in: with limit 3
        // and "ab" present, an emoji followed by "c" adds nothing.
        if (characterLimit_ > 0 && units + u > static_cast<size_t>(characterLimit_)) break;
        units += u;
        have.push_back(c);
        out += utf8::Encode(c);
        ++count;
    }
    if (taken) *taken = count;
    return out;
}

void InputField::Assign(const std::string& value, bool notify) {
    // Filtering against an empty string rechecks the whole value. The result is a separate string,
    // which lets callers pass text_ itself. An integer field holding "12" that is set to "12a"
    // stays as it is and raises no event.
    std::string accepted = Accept("", value, nullptr);
    if (accepted == text_) return;
    text_ = accepted;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

size_t InputField::Type(const std::string& utf8) {
    size_t taken = 0;
    std::string add = Accept(text_, utf8, &taken);
    if (add.empty()) return 0;
    text_ += add;
    UpdateLabel();
    onValueChanged.Invoke(text_);
    return taken;
}

// No filtering is needed here, because a shortened text still meets the content type and the
// limit.
void InputField::Backspace() {
    if (text_.empty()) return;
    text_ = utf8::DropLast(text_);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, meaning none. The present text is then cut to fit: "hello" under
    // a limit of 3 becomes "hel" and raises onValueChanged.
    characterLimit_ = limit < 0 ? 0 : limit;
    Assign(text_, true);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    Assign(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.Get()) {
        t->SetRichText(false);  // what the player types is shown as typed
        t->SetText(text_);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before SetSelected, so a call back into this method returns at the check above and
    // leaves textBeforeEdit_ alone.
    focused_ = true;
    textBeforeEdit_ = text_;
    gameObject()->engine().Module<UiEvents>().SetSelected(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so if dropping the selection leads back here through OnDeselect, onEndEdit is
    // still raised once. The selection is dropped only while it is this object's, which keeps a
    // newly selected one.
    focused_ = false;
    UiEvents& ui = gameObject()->engine().Module<UiEvents>();
    if (ui.selected() == gameObject()) ui.SetSelected(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::EndEdit() {
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        EndEdit();
        return;
    }
    Engine& e = gameObject()->engine();
    const std::string& typed = e.Module<TextInput>().typed();
    // Typed text goes in before the keys are handled, so a backspace in the same frame removes
    // from its end.
    if (!typed.empty()) Type(typed);
    Input& in = e.Module<Input>();
    if (in.GetKeyDown("backspace")) Backspace();
    if (in.GetKeyDown("escape")) {
        // The old text goes back before the edit ends, so onEndEdit delivers the restored text.
        Assign(textBeforeEdit_, true);
        EndEdit();
        return;
    }
    if (in.GetKeyDown("return") || in.GetKeyDown("keypad enter")) {
        if (multiLine_)
            Type("\n");
        else
            EndEdit();
    }
}

void InputField::DrawScreen(DrawList& list) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Text* label = textComponent_.Get();
    if (!label && !text_.empty())
        uidraw::Label(list, *rt, {r.x + 4, r.y + r.height / 2}, text_, std::min(r.height * 0.6f, 18.0f),
                      Color{0.1f, 0.1f, 0.1f, 1}, -1);
    if (!focused_) return;
    uidraw::Outline(list, *rt, r, Color{0.3f, 0.6f, 1.0f, 1}, 2);
    // The caret blinks twice a second after the last character.
    if (static_cast<long>(Time::unscaledTime() * 2) % 2 != 0) return;
    Color caret{0.1f, 0.1f, 0.1f, 1};
    if (label && label->rectTransform()) {
        RectTransform& lr = *label->rectTransform();
        Vector2 end = label->EndOfTextLocal();
        float h = static_cast<float>(label->fontSize());
        uidraw::Line(list, lr, {end.x + 1, end.y - h / 2}, {end.x + 1, end.y + h / 2}, caret, 1.5f);
    } else {
        // Size and the inset of 4 match the text drawn above without a label. Change them
        // together, or the caret leaves the end of the text.
        float size = std::min(r.height * 0.6f, 18.0f);
        float x = r.x + 4;
        if (!text_.empty()) x += gameObject()->engine().Module<Fonts>().Width(text_, size);
        uidraw::Line(list, *rt, {x + 1, r.y + r.height / 2 - size / 2},
                     {x + 1, r.y + r.height / 2 + size / 2}, caret, 1.5f);
    }
}

void InputField::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("text", text_);
    f("characterLimit", characterLimit_);
    f("contentType", contentType_);
    f("multiLine", multiLine_);
    f("textComponent", textComponent_);
    f("placeholder", placeholder_);
    f("onValueChanged", onValueChanged);
    f("onEndEdit", onEndEdit);
}

void InputField::Awake() {
    Selectable::Awake();
    // Fields hands text_ to the visitor directly, past the filter, so it is filtered here, without
    // an event.
    text_ = Accept("", text_, nullptr);
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine

ENGINE_COMPONENT(engine::InputField);
