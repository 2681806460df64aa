#pragma once

#include "Main/VQCCLayer.h"

/// The mine gallery: race a row of marksmen, who open fire one after another, to the dynamite switch.
class Stage10 final : public Stage<Stage10> {
    /// A ram that shoots out of its housing in the floor and sinks back.
    struct Crusher {
        engine::Sprite* housing;
        engine::Sprite* ram;
        Prop* outline;
        float restHeight;
    };
    struct Marksman {
        engine::Sprite* cop;
        engine::Sprite* knockedOut;
        engine::Sprite* explosion;
        engine::Sprite* bullet;
    };

    void init() override;
    void addStones();
    void addCrusher(float x, engine::ActionRef pounding);
    void addMarksmen();
    void addSwitch();

    void play() override;
    void onDone() override;
    bool isInLineOfFire(const Marksman& marksman) const;
    bool canStrike(const Crusher& crusher) const;
    /// Opens fire, from the bottom of the row to its top.
    void bulletAction();
    /// Blows a marksman off his feet.
    static void exAction(const Marksman& marksman);

    std::vector<Crusher> crushers_;
    std::vector<Marksman> marksmen_;
    std::vector<engine::Sprite*> farStones_;
    /// Shown until the prisoner moves, which starts the race.
    engine::Sprite* hint_ = nullptr;
};
