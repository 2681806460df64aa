#pragma once

#include "stages/GuardedStage.h"
#include "stages/TalkBox.h"

/// The exercise yard: a fellow prisoner cuts the shackles off, and only then is the gap in the fence any use.
/// Two pits lie hidden on the way.
class Stage5 final : public Stage<Stage5, GuardedStage> {
    struct Cliff {
        engine::Sprite* cover = nullptr;
        Prop* outline = nullptr;
        bool revealed = false;
    };

    void init() override;
    Cliff addCliff(engine::Vec2 at);

    void play() override;
    void revealIfPassed(Cliff& cliff);
    void cliffAction(const Cliff& cliff);
    void reachTop();

    /// Holds the rules and the cop until the stage is resumed.
    void talkStart(const std::string& line, TalkBox::Listener onTap);
    void meetBadBoy();
    void showGetShackles();
    void changeCharacter();

    TalkBox* talk_ = nullptr;
    engine::Sprite* shackle_ = nullptr;
    std::array<Cliff, 2> cliffs_;
    bool suspended_ = false;
    bool inTopZone_ = false;
    int timesTurnedBack_ = 0;
};
