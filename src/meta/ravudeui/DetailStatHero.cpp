/*
 * Titles are written once, when the panel wakes, while the values are written each time SetText is
 * called. Both loops stop at the shorter of the two lists, so a template that binds fewer widgets
 * than there are texts stays within bounds.
 */
#include "meta/ravudeui/DetailStatHero.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/ravudeui/PopMotion.h"
#include "ui/kit/ScreenParts.h"

DetailStatHero::DetailStatHero() : Screen(ravude::meta::kPopMotion) {}

void DetailStatHero::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("_textTitleStat", _textTitleStat);
    f("_textStat", _textStat);
    f("btnClose", btnClose);
}

void DetailStatHero::Awake() {
    ravude::ui::OnTap(btnClose, this, &DetailStatHero::OnclickClose);
    for (size_t i = 0; i < _textTitleStat.size() && i < stat_detail::kTitleKeys.size(); ++i)
        ravude::ui::SetKey(_textTitleStat[i].Get(), stat_detail::kTitleKeys[i]);
}

void DetailStatHero::SetText(const std::array<float, stat_detail::kValues>& values) {
    // Entry i goes to widget i, so the template must bind _textStat in the order of the totals.
    const auto texts = stat_detail::Texts(values);
    for (size_t i = 0; i < texts.size() && i < _textStat.size(); ++i)
        ravude::ui::SetText(_textStat[i].Get(), texts[i]);
}

ENGINE_COMPONENT(DetailStatHero);
ENGINE_METHOD(DetailStatHero, OnclickClose);
