#pragma once
// A one-line (or multi-line) text entry. A click focuses it; while focused it takes the text typed
// (TextInput) and the editing keys backspace, return (ends the edit, or a new line when multiLine)
// and escape (puts back the text it had and ends the edit). Typed text goes to the end.
// characterLimit counts UTF-16 units (0: no limit): an accented letter is one unit, an emoji two,
// and a character that would go past the limit is refused whole. The content type filters what is
// typed or set: integer (digits and a leading minus), decimal (and one point), alphanumeric (ASCII
// letters and digits).
#include <string>

#include "engine/Automation.h"
#include "engine/DrawList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class InputField : public Selectable,
                   public IClickable,
                   public ITextSource,
                   public IScreenDrawable,
                   public ISelectHandler {
public:
    enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3 };

    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered and cut to the limit like typed text; tells onValueChanged when it changed.
    void SetText(const std::string& value) { Assign(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Assign(value, false); }
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    bool multiLine() const { return multiLine_; }
    void SetMultiLine(bool v) { multiLine_ = v; }
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Types at the end as the keyboard would; returns how many code points were taken.
    size_t Type(const std::string& utf8);
    void Backspace();

    std::string DisplayedText() const override { return text_; }
    unsigned PointerEvents() const override { return Selectable::PointerEvents() | PointerEventMask::Click; }
    void OnPointerClick(const PointerEvent& e) override { ActivateInputField(); }
    // A script's tap focuses the field as the pointer's does.
    bool SimulateClick() override {
        if (!isActiveAndEnabled() || !IsInteractable()) return false;
        ActivateInputField();
        return true;
    }
    void OnSelect() override {}
    void OnDeselect() override { DeactivateInputField(); }
    void DrawScreen(DrawList& list) override;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void Assign(const std::string& value, bool notify);
    // The part of utf8 that may follow current, under the content type and the limit.
    std::string Accept(const std::string& current, const std::string& utf8, size_t* taken) const;
    void UpdateLabel();
    void EndEdit();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool multiLine_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    std::string textBeforeEdit_;
};

}  // namespace engine
