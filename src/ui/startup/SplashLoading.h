#pragma once
// SplashLoading: the first scene's one behaviour; when created it loads "LoadingFirst" at once.
#include "engine/Component.h"

class SplashLoading : public engine::Behaviour {
protected:
    void Start() override;
};
