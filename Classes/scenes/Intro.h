#pragma once

#include "framework/StoryText.h"

/// The story that opens the first run, and each run that follows an ending.
class Intro final : public engine::Layer {
public:
    static Intro* create() { return engine::make<Intro>(); }
    static engine::Scene* scene() { return engine::Scene::with(create()); }

private:
    void init() override;
    void skipBtnCallBack();
    void lc3CallBack();

    StoryText* story_ = nullptr;
};
