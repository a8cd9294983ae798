/*
 * Shows the name, description and icon of one reward, found either by id or by picture name. Both
 * ways lead to one fill step, which relies on the id having been stored first. That id also
 * decides whether the button to the ways-to-gain panel appears and what the panel is opened for.
 * The dialog can be filled again while open, as the old icon is removed each time.
 */
#include "ui/rewards/DialogInfoMaterial.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "game/screenapi/IWaysToGain.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/ToastReward.h"

namespace {

// The template at path, or none when the content has no such template (no error: a fallback follows).
engine::GameObject* TemplateIfAny(const std::string& path) {
    engine::Resources& resources = engine::Engine::Current().resources();
    // The path is converted once, then checked with the .json extension but loaded without it.
    const std::string file = BrackwynGames::Util::ResourcePath::ToContent(path);
    return resources.Exists(file + ".json") ? resources.LoadTemplate(file) : nullptr;
}

// The fallback is itself a text key, not finished text, so it goes through the same localization
// lookup.
std::string TextOr(const std::string& key, const char* fallback) {
    const services::Localization& texts = services::Platform::Get().localization();
    return texts.Get(texts.Has(key) ? key : std::string(fallback));
}

}  // namespace

DialogInfoMaterial* DialogInfoMaterial::Open(engine::GameObject* parent, int idMat) {
    // The dialog goes on the topmost ancestor of parent, not on parent itself, so it is not tied
    // to the panel that asked for it.
    engine::Transform* root = parent ? parent->transform()->root() : nullptr;
    DialogInfoMaterial* dialog = OpenOn<DialogInfoMaterial>(root ? root->gameObject() : parent);
    // Opened this way, the icon gets count 0 and is not clickable.
    if (dialog) dialog->ShowDialog(idMat, 0, false);
    return dialog;
}

void DialogInfoMaterial::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("iconAnchor", iconAnchor);
    f("_nameMatTxt", _nameMatTxt);
    f("_desMatTxt", _desMatTxt);
    f("btnClose", btnClose);
    f("btnWaysToGain", btnWaysToGain);
}

void DialogInfoMaterial::Awake() {
    ravude::ui::OnTap(btnClose, this, &DialogInfoMaterial::CloseDialog);
    ravude::ui::OnTap(btnWaysToGain, this, &DialogInfoMaterial::OnclickWaysToGain);
}

void DialogInfoMaterial::ShowDialog(int idMat, int count, bool isClickable) {
    // Stored before Fill, which passes it to the icon and tests it for the button.
    idMat_ = idMat;
    Fill(reward_info::ForReward(idMat), count, isClickable);
}

void DialogInfoMaterial::ShowDialogItemShow(const std::string& nameImage, int count, bool isClickable) {
    const reward_info::Entry entry = reward_info::ForPicture(nameImage);
    // A picture with a known row becomes an equipment id: row 4 gives kEquipmentFirst + 4. A
    // negative row stores -1, which hides the ways-to-gain button.
    idMat_ = entry.row >= 0 ? reward_info::kEquipmentFirst + entry.row : -1;
    Fill(entry, count, isClickable);
}

void DialogInfoMaterial::Fill(const reward_info::Entry& entry, int count, bool isClickable) {
    const std::string argument =
        entry.argumentKey.empty() ? std::string() : ravude::ui::Localized(entry.argumentKey);
    // Text is formatted only when the entry has an argument; otherwise it is used exactly as
    // localized. The same argument serves both the name and the description.
    auto filled = [&argument](const std::string& text) {
        return argument.empty() ? text : services::NumberFormat::Format(text, argument);
    };
    ravude::ui::SetText(_nameMatTxt.Get(), filled(TextOr(entry.nameKey, reward_info::kFallbackName)));
    ravude::ui::SetText(_desMatTxt.Get(), filled(TextOr(entry.desKey, reward_info::kFallbackDes)));

    // Removing the previous icon keeps a second ShowDialog call from stacking two icons on the
    // anchor.
    if (engine::GameObject* old = icon_.Get()) engine::Destroy(old);
    icon_ = nullptr;
    // Without an anchor in the template, the icon is placed on the dialog object itself.
    engine::GameObject* anchor = iconAnchor ? iconAnchor.Get() : gameObject();
    icon_ = MakeRewardIcon(entry, idMat_, count, isClickable, anchor);
    // The button needs both a known id and a panel template in the content, so a tap has something
    // to open.
    const bool ways = idMat_ >= 0 && TemplateIfAny(IWaysToGain::kTemplate) != nullptr;
    ravude::ui::SetActive(btnWaysToGain.Get(), ways);
}

void DialogInfoMaterial::CloseDialog() {
    ravude::ui::PlayGroup("UISFX", "closeDialog");
    Close();
}

void DialogInfoMaterial::OnclickWaysToGain() {
    // The conditions that showed the button are tested again, since this method is public and can
    // be called without it.
    if (idMat_ < 0) return;
    engine::GameObject* templ = TemplateIfAny(IWaysToGain::kTemplate);
    if (!templ) return;
    // The panel becomes a sibling of the dialog, so it does not depend on the dialog staying open;
    // only a dialog without a parent holds it as a child.
    engine::GameObject* made =
        engine::Instantiate(templ, transform()->parent() ? transform()->parent() : transform());
    if (auto* panel = made->GetInterface<IWaysToGain>()) panel->ShowFor(idMat_);
}

ENGINE_COMPONENT(DialogInfoMaterial);
ENGINE_METHOD(DialogInfoMaterial, CloseDialog);
ENGINE_METHOD(DialogInfoMaterial, OnclickWaysToGain);
