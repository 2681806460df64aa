#pragma once

#include <list>

#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "framework/VQEnvironment.h"
#include "game/Box2DContactListener.h"
#include "game/Joystick.h"
#include "game/Player.h"
#include "game/Prop.h"
#include "game/Zone.h"
#include "network/CoinProcedures.h"

/// What every stage stands on: the walled world, the prisoner and his joystick, the stop button, and the
/// ways an attempt ends, with the fail screen, the extra life and the paid continue.
///
/// A stage builds itself in init() and states its rules in play(). An attempt ends once, by the exit or by
/// a fail; whichever comes second is ignored.
class VQCCLayer : public engine::Layer,
                  protected VQEnvironmentAlertDelegate,
                  protected Box2DContactListenerDelegate,
                  private Sp_UpdateCoinContinueDelegate {
public:
    enum class Outcome { Open, Cleared, Failed };

    /// Pauses and asks whether to give the run up; also the back key.
    void btnGameStopCallBack();
    /// Draws the world's outlines over the stage from now on.
    void showOutlines();

    Outcome outcome() const { return outcome_; }
    /// Whether play has stopped, for good or for a last scripted moment.
    bool isDone() const { return done_; }
    const Player& prisoner() const { return *player; }
    const Joystick& stick() const { return *joystick; }

protected:
    // The layers of a stage. Its own objects lie at 0 unless they hide the prisoner.
    static constexpr int kPlayerZ = 999;
    static constexpr int kFrontZ = 1000;
    static constexpr int kScreenZ = 2000;

    // Building.

    /// A stage's own init() calls this first.
    void init() override;
    /// Stamps the run's clock for stage 2 to 23, and starts the music in a moment.
    void subInit(int stageNo);
    engine::Sprite* addBackground(const std::string& picture);
    /// An outline that was drawn on the background.
    Prop& addWalls(const std::string& shape);
    /// `start` is in stage coordinates.
    void addPlayer(PLAYER_TYPE type, engine::Vec2 start);
    /// `at` is in stage coordinates, and overrides the placement's.
    engine::Sprite* addSprite(const std::string& picture, engine::Vec2 at, engine::Placement placement = {});
    /// The picture that is named after an outline, anchored so as to cover it when both stand at `at`.
    engine::Sprite* addShapedSprite(const std::string& shape, engine::Vec2 at, int z = 0);
    /// `position` is in the layer's space.
    Prop& addProp(const std::string& shape, engine::Vec2 position);
    /// An outline that goes where the node goes.
    Prop& addProp(const std::string& shape, engine::Node* node);
    /// Names the picture under images/fail/ for each reason, from 1 up. Returns the replay button.
    engine::MenuItem* addFailLayer(std::vector<std::string> pictures);

    // Playing.

    /// The stage's rules: called every frame until it is done.
    virtual void play() {}
    engine::Vec2 playerPosition() const { return player->sprite->position(); }
    bool playerIn(const Zone& zone) const { return zone.contains(playerPosition()); }
    /// Whether the bounding boxes of the prisoner and of a child of the stage touch.
    bool playerMeets(const engine::Node* node) const;
    bool playerHasMoved() const { return playerPosition() != start_; }
    /// Takes the stick out of the player's hand, or gives it back.
    void setControl(bool control);

    // Ending.

    /// Stops play() and the joystick. The attempt can still go either way.
    void stageDone();
    /// Wins the attempt; the stage calls nextStage() when its last scene has played.
    void takeExit();
    /// Wins the attempt and moves on at once.
    void leave();
    /// Loses the attempt: the fail screen for that reason, or a restart paid for by the extra life.
    void showFail(int reason);
    /// Opens the stage whose number follows, unless overridden.
    virtual void nextStage();
    /// Called once, when play stops: the place to stop cops, hazards and sounds.
    virtual void onDone() {}
    /// Called after onDone() when the attempt is lost, before anything is shown.
    virtual void onFail(int /*reason*/) {}

    void onEnter() override;
    void onExit() override;
    void onBeginContact(b2Contact* contact) override;
    void onVQEnvironmentAlertDone(int tag) override;
    void onVQEnvironmentAlertCancel(int tag) override;

    b2World world{{0, 0}};
    Player* player = nullptr;
    Joystick* joystick = nullptr;

private:
    void createBox2dWorld();
    void addButtons();
    void update(float seconds) final;
    void tick(float seconds);
    void drivePlayer();

    void showFailScreen(int reason);
    void reStart();
    void closeStopAlert();
    void btnVideoCallBack();
    void replayBtnCallBack();
    void continueBtnCallBack();
    void DoContinueCoinUpdate();
    void setWaitingForServer(bool waiting);
    void onSp_UpdateCoinContinueSuccess() override;
    void onSp_UpdateCoinContinueFail(int code) override;

    int stageNo_ = 2;
    engine::Vec2 start_;
    bool done_ = false;
    bool stopAlertOpen_ = false;
    Outcome outcome_ = Outcome::Open;

    Box2DContactListener contactListener_{*this};
    std::list<Prop> props_;
    std::vector<Prop*> touchedInStep_;

    engine::MenuItem* stopButton_ = nullptr;
    engine::MenuItem* videoButton_ = nullptr;
    engine::MenuItem* continueButton_ = nullptr;
    engine::Node* spinner_ = nullptr;
    engine::Node* failLayer_ = nullptr;
    std::vector<std::string> failPictures_;
    Sp_UpdateCoinContinue continueRequest_{this};
};

/// Gives the stage class `Self` its two factories.
template <class Self, class Base = VQCCLayer>
class Stage : public Base {
public:
    using Base::Base;
    static Self* create() { return engine::make<Self>(); }
    static engine::Scene* scene() { return engine::Scene::with(create(), TAG_STAGE_LAYER); }
};
