#pragma once
// LoginController: the title scene "Login". When it is created it settles the language, makes the record
// lists from the tables and writes the version line; a tap then completes the player's records and sends
// the player on through "Loading": a returning player to the main menu, a new one into the tutorial battle.
// The stage reward and cup texts are read from content/tables/ by the record lists themselves, so the scene
// binds no text assets.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class LoginController : public engine::Behaviour {
public:
    // The restore flag: 1 once a cloud copy was restored on this device; a plain setting, apart from the
    // profile's sign-in kind of the same name.
    static constexpr const char* kIsLoginKey = "plain/isLogin";

    engine::Ref<engine::GameObject> _txtTapStart;
    engine::Ref<engine::Text> _txtVersion;
    engine::Ref<engine::GameObject> btnLogin;
    engine::Ref<engine::GameObject> _dialogLogin;
    engine::Ref<engine::GameObject> pointMid;  // where the title's dialogs open
    bool isStart = false;

    void OnClickStart();
    void ShowDialogLogin();
    void OpenDialogLogin();
    // The title's settings button: the settings dialog in its main-menu layout, over the title.
    void OnclickSetting();

    // The device's language by its platform name ("German" for a de_DE locale), from the environment.
    static std::string DeviceLanguage();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
};
