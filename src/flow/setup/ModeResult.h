#pragma once
// ModeResult: the plain panel that ends a side mode's battle where the mode has no result screen of its
// own yet (template "UIGP/systemModeResult"): the outcome's title, the time the fight took (mm:ss) and the
// mode's figure (rounds, gold or damage; hidden where the mode has none), or why the fight was refused;
// its button goes back to the main menu through the loading gate. It credits nothing.
#include <cstdint>
#include <optional>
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

    // win: the outcome; seconds: the time shown; figure: the mode's own number, none for none.
    void Show(bool win, int seconds, std::optional<std::int64_t> figure);
    // The fight did not start: the title says so and the message gives the text key of the reason.
    void ShowRefused(const std::string& reasonKey);
    void OnclickMenu();
    // The key the title shows.
    const std::string& TitleKey() const { return _titleKey; }
    bool Win() const { return _win; }

    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Text> title, message, textTime, textFigure;
    std::string _titleKey;
    bool _win = false;
};
