#pragma once
// LoadingController: the loading screen of "LoadingFirst" (load kind 0: the download display; the bundle
// downloader loads "Login" itself) and of "Loading", the single gate between two scenes of play (load kind
// 1: it opens the scene of GameManager.indexLoading in the background behind its bar and a random loading
// picture). A mode whose scene is not in this build shows the numbered "coming soon" notice and stays.
//
// A scene opened straight at "Loading" (a script, `--scene Loading`) finds the record lists empty: the gate
// then fills them from the tables and completes the player's records, as the title would have.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/bundles/ILoadingController.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Image;
class Text;
}  // namespace engine
class NotificeController;

class LoadingController : public engine::Behaviour, public ILoadingController {
public:
    static constexpr int kComingSoonNotice = 2;
    static constexpr int kLoadingPictures = 7;

    engine::Ref<engine::GameObject> clipBar;       // a filled image, or a bar whose fill child is stretched
    engine::Ref<engine::GameObject> ImageLoading;  // the picture: a scene backdrop or an image
    int typeOfLoading = 1;
    engine::Ref<engine::Text> _loadingProgess;
    engine::Ref<engine::GameObject> _loadingBar;

    void RunLoading();
    void LoadingProcess(const std::string& name, engine::GameObject* loadingBar);
    void LoadScene(const std::string& name);
    void ChangeImageLoading();

    // ILoadingController
    void SetProgressLoading(float progress, int64_t fileSize) override;
    void SetTypeOfLoading(int type) override { typeOfLoading = type; }

    // The scene being opened, empty while none is.
    const std::string& loadingScene() const { return loadingScene_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    engine::Routine Process(std::shared_ptr<engine::AsyncOperation> op, engine::Ref<engine::GameObject> bar);
    void ShowComingSoon(const std::string& scene);

    std::string loadingScene_;
    engine::Ref<NotificeController> notice_;
};
