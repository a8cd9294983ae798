#pragma once
// ModeResult: the plain panel that ends a side mode's battle until the mode has a result screen of its
// own (template "UIGP/systemModeResult"): it names the outcome, or why the fight was refused, and its
// button goes back to the main menu through the loading gate.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class ModeResult : public engine::Behaviour {
public:
    static constexpr const char* kVictoryKey = "UIText/txt_AUI_Victory";
    static constexpr const char* kDefeatKey = "UIText/txt_AUI_Defeat";

    void Show(bool win);
    // The fight did not start: the title says so and the message gives the text key of the reason.
    void ShowRefused(const std::string& reasonKey);
    void OnclickMenu();
    // The key the title shows.
    const std::string& TitleKey() const { return _titleKey; }

    engine::Ref<engine::Text> title, message;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _titleKey;
};
