#pragma once

#include "Main/StopButton.h"
#include "engine/scene/Layer.h"

/// The last screen of a run: a few lines of story, then the island, and the way back to the ranking.
class Stage_ending final : public engine::Layer, public VQEnvironmentAlertDelegate {
public:
    static Stage_ending* create() { return engine::make<Stage_ending>(); }
    static engine::Scene* scene() { return engine::Scene::with(create(), TAG_ENDING_LAYER); }

private:
    void init() override;
    void lc3CallBack();
    void onVQEnvironmentAlertDone(int) override { stopItem_->giveUp(); }
    void onVQEnvironmentAlertCancel(int) override { stopItem_->resume(); }

    StopButton* stopItem_ = nullptr;
    engine::MenuItem* downItem_ = nullptr;
    engine::MenuItem* replayItem_ = nullptr;
    engine::Sprite* endBg_ = nullptr;
};
