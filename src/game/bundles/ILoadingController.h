#pragma once
// ILoadingController: the loading screen of the start-up scene, as the content download uses it.
#include <cstdint>

class ILoadingController {
public:
    virtual ~ILoadingController() = default;
    // Download progress 0 to 1 of a total size in bytes.
    virtual void SetProgressLoading(float progress, int64_t totalSize) = 0;
    // 0: the screen's loading opens the title scene "Login"; 1: the scene of the profile's load index.
    virtual void SetTypeOfLoading(int type) = 0;
};
