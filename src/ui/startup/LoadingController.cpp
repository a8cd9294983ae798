/*
 * Chooses the next scene from typeOfLoading and the profile's indexLoading, then opens it directly
 * or in the background behind a bar. Start prepares records and picture, RunLoading decides, and
 * LoadingProcess begins the asynchronous load that the coroutine Process follows frame by frame. A
 * scene the scene manager does not know ends in a notice, and this screen stays.
 */
#include "ui/startup/LoadingController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/LaneBackground.h"
#include "engine/render/PictureBook.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"
#include "ui/startup/StartupRules.h"

void LoadingController::Start() {
    // A previous scene may have left the clock stopped, and the time scale is not tied to a scene.
    engine::Time::SetTimeScale(1);
    if (typeOfLoading == 1) {
        PlayerRecords::EnsureFilled();
        // A mode that loads at once skips the bar, so no picture is drawn for it either.
        if (!ravude::ui::ModeLoadsAtOnce(GameManager::Get().indexLoading)) ChangeImageLoading();
    }
    RunLoading();
}

void LoadingController::RunLoading() {
    std::string scene;
    if (typeOfLoading == 0) {
        scene = "Login";
    } else if (typeOfLoading == 1) {
        scene = ravude::ui::SceneOfMode(GameManager::Get().indexLoading);
        if (scene.empty()) {
            engine::Log::Error("Loading: mode {} names no scene", GameManager::Get().indexLoading);
            return;
        }
    } else {
        // Load kinds other than 0 and 1 start nothing.
        return;
    }
    engine::SceneManager& scenes = gameObject()->engine().scenes();
    if (!scenes.Exists(scene)) {
        ShowComingSoon(scene);
        return;
    }
    if (typeOfLoading == 1 && ravude::ui::ModeLoadsAtOnce(GameManager::Get().indexLoading)) {
        // Set before the call, so loadingScene() already names the target while the scene changes.
        loadingScene_ = scene;
        scenes.LoadScene(scene);
        return;
    }
    LoadingProcess(scene, clipBar.Get());
}

void LoadingController::LoadScene(const std::string& name) {
    LoadingProcess(name, clipBar.Get());
}

void LoadingController::LoadingProcess(const std::string& name, engine::GameObject* loadingBar) {
    engine::SceneManager& scenes = gameObject()->engine().scenes();
    // Checked again although RunLoading has done so, because LoadScene and outside callers enter
    // here directly.
    if (!scenes.Exists(name)) {
        ShowComingSoon(name);
        return;
    }
    std::shared_ptr<engine::AsyncOperation> op = scenes.LoadSceneAsync(name);
    // Without an operation nothing has begun, so loadingScene_ keeps its value.
    if (!op) return;
    // Held back before the coroutine starts, so that Process decides when the new scene takes
    // over.
    op->allowSceneActivation = false;
    loadingScene_ = name;
    StartCoroutine(Process(std::move(op), engine::Ref<engine::GameObject>(loadingBar)));
}

// Both arguments are taken by value: the shared pointer keeps the operation alive across frames,
// and the Ref is looked up on each pass instead of holding a raw pointer.
engine::Routine LoadingController::Process(std::shared_ptr<engine::AsyncOperation> op,
                                           engine::Ref<engine::GameObject> bar) {
    // At progress 0.4 a pass draws the bar and waits a frame; at 0.9 it draws, allows the
    // activation and ends. Waiting for isDone() alone would not do, as activation is still held
    // back. A failed operation leaves the loop with the bar where it stood.
    while (!op->isDone() && !op->failed()) {
        ravude::ui::SetBar(bar.Get(), ravude::ui::LoadingBarFill(op->progress()));
        if (op->progress() >= 0.9f) {
            op->allowSceneActivation = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void LoadingController::ShowComingSoon(const std::string& scene) {
    engine::Log::Warning("Loading: the scene \"{}\" is not in this build", scene);
    // The notice goes under a canvas when the scene has one, otherwise under this object.
    engine::Canvas* canvas = gameObject()->engine().FindObjectOfType<engine::Canvas>();
    NotificeController::Open(notice_, canvas ? canvas->gameObject() : gameObject(), kComingSoonNotice,
                             NotificeController::Kind::Dialog);
}

void LoadingController::ChangeImageLoading() {
    // The loading pictures are rows their bundle added to the art table; without it the scene keeps its
    // own picture.
    const int n = engine::Random::Range(1, kLoadingPictures + 1);
    const std::string picture = "Loading/loading" + std::to_string(n);
    engine::GameObject* target = ImageLoading.Get();
    if (!target || !engine::PictureBook::Get().Has(picture)) return;
    // The backdrop is tried first; the image is used only when the target has no LaneBackground.
    if (auto* backdrop = target->GetComponent<engine::LaneBackground>())
        backdrop->SetBackground(picture);
    else if (auto* image = target->GetComponent<engine::Image>())
        image->SetSprite(picture);
}

void LoadingController::SetProgressLoading(float progress, int64_t fileSize) {
    if (engine::Text* line = _loadingProgess.Get())
        line->SetText(ravude::ui::DownloadProgressLine(progress, static_cast<double>(fileSize)));
    // The download's progress goes to the bar as it is, while Process passes its own through
    // LoadingBarFill.
    ravude::ui::SetBar(_loadingBar.Get(), progress);
}

void LoadingController::Fields(engine::FieldVisitor& f) {
    f("clipBar", clipBar);
    f("ImageLoading", ImageLoading);
    f("typeOfLoading", typeOfLoading);
    f("_loadingProgess", _loadingProgess);
    f("_loadingBar", _loadingBar);
}

ENGINE_COMPONENT(LoadingController);
