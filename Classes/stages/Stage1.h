#pragma once

#include "Main/VQCCLayer.h"
#include "stages/TalkBox.h"

/// The tutorial, in the prisoner's own cell: two steps onto the box shake a key loose, and the key opens the
/// door. It cannot be failed, and it is not timed.
class Stage1 final : public Stage<Stage1> {
    /// Who is what, and who bumps into whom, as Box2D's bits.
    struct Filter {
        uint16 category;
        uint16 mask;

        void applyTo(b2Body* body) const;
    };

    void init() override;
    void furnish();
    engine::Sprite* addObject(const std::string& shape, engine::Vec2 at, Filter filter);
    b2Body* addLooseObject(const std::string& shape, engine::Vec2 at, Filter filter);
    engine::Sprite* addBubble(const std::string& picture, engine::Vec2 at, float rotation = 0);
    void onEnter() override;

    void play() override;
    void applyPerspective();
    void stepOntoBox();
    void showGetKey();
    void showUseKey();
    void showUseKeyCallBack();
    void closeTalk();
    void nextStage() override;

    int frame_ = 0;
    bool onBox_ = false;
    int stepsOntoBox_ = 0;
    bool holdsKey_ = false;

    TalkBox* talk_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* drawer_ = nullptr;
    engine::Sprite* box_ = nullptr;
    std::array<engine::Sprite*, 2> boxBubbles_{};
    std::array<engine::Sprite*, 2> keyBubbles_{};
    b2Body* ball_ = nullptr;
    b2Body* lid_ = nullptr;
};
