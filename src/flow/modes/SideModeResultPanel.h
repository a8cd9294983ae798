#pragma once
// SideModeResultPanel: the plain end panel of a side-mode battle (template "UIGP/systemSideModeResult")
// until the modes' own result screens exist: the outcome's title, the time and the mode's figure (rounds,
// gold or damage), and a button back to the main menu through the loading gate. It credits nothing.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class SideModeResultPanel : public engine::Behaviour {
public:
    // win: the outcome; seconds: the time shown (mm:ss); figure: the mode's own number, empty for none.
    void SetUp(bool win, int seconds, const std::string& figure);
    void OnclickHome();
    bool Win() const { return _win; }

    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Text> title, textTime, textFigure;
    bool _win = false;
};
