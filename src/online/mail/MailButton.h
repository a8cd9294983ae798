#pragma once
// MailButton: one row of the mail list: the mail's title and date, a grey look once its reward is taken,
// yellow while its mail is the one shown; a tap asks the mail box to show its mail.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Panel;
class Text;
}  // namespace engine

struct MailSystem;

class MailButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _txtTitle, _txtTime;
    engine::Ref<engine::Panel> _bgButton;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> button;

    std::shared_ptr<MailSystem> _dataMail;
    std::function<void(MailButton*)> onPick;  // the mail box's ShowDataMail

    void Refresh();
    void ActiveMail();
    void DeActiveMail();
    bool active() const { return active_; }
    void OnClickMailBtn();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    bool active_ = false;
};
