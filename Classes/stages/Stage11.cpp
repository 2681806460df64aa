/*
 * Closes the exit with a barrier that sinks once five shuffled levers are pulled in the order of
 * their numbers, between two pulsing flames. A touch on a stick calls pull(), which collects the
 * numbers in pulled_. The fifth pull either opens the way through obstacleAction() or, a second
 * later, resets the levers through switchFailAction(). In each frame play() fits the outlines to
 * the sticks and flames before it looks for fatal touches.
 */
#include "stages/Stage11.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "game/BySpeed.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{240, 680};
constexpr Zone kExit{.maxY = 38};
constexpr int kBurnt = 1;
constexpr int kHitStone = 2;
constexpr int kHitBarrier = 3;

constexpr int kBars = 4;
constexpr float kBarGap = 14;

constexpr int kLevers = 5;
constexpr Vec2 kLeverPlaces[kLevers] = {{90, 600}, {390, 600}, {240, 500}, {90, 380}, {390, 380}};
constexpr Vec2 kToPivot{0, -14};
constexpr float kStickAtRest = -30;
constexpr float kStickPulled = 30;

constexpr float kJetHeight = 290;
constexpr float kPilotFlame = 0.2f;
constexpr Vec2 kStones[] = {{4, kJetHeight - 4}, {476, kJetHeight - 4}};

/// The lever numbers, place by place.
std::array<int, kLevers> shuffledNumbers() {
    std::array numbers{1, 2, 3, 4, 5};
    // Swapping keeps each number in the list exactly once, and pull() depends on that when it
    // judges the order.
    for (int place = kLevers - 1; place >= 0; --place)
        std::swap(numbers[place], numbers[VQUtils::getArc4random(kLevers)]);
    return numbers;
}

/// A flame's endless round.
ActionRef fireAction() {
    // With a rest of 1.6 and a change of 0.4, a round takes 4 seconds, and the flame stands at
    // full size for 1.6 of them.
    const double rest = bySpeed(1.6, 1.3, 1.0);
    const double change = bySpeed(0.4, 0.3, 0.2);
    return act::forever(act::delay(rest), act::easeIn(act::scaleTo(change, 1), 2), act::delay(rest),
                        act::easeIn(act::scaleTo(change, kPilotFlame), 2));
}
}  // namespace

void Stage11::init() {
    VQCCLayer::init();
    subInit(11);
    addBackground("images/game/stage11_bg.png");
    addWalls("stage11_margins");
    addPlayer(PLAYER_TYPE::Free, kStart);
    // The names follow the order of the fail reasons: burnt, hit stone, hit barrier.
    addFailLayer({"stage11_fail1", "stage10_fail2", "stage11_fail3"})
        ->setPosition({screen::left() + 374, 80});

    addBarrier();
    addLevers();
    addJet(1, 0);
    addJet(2, 0.1);
    for (const Vec2 place : kStones)
        stones_.push_back(addSprite("stage10_stone.png", place, {.scale = 0.8f}));
}

void Stage11::addBarrier() {
    float x = 0;
    for (int i = 0; i < kBars; ++i) {
        Sprite* housing = addSprite("stage11_obstacle_bg.png", {x, 0}, {.anchor = anchor::kBottomLeft});
        bars_.push_back(
            housing->add(Sprite::create("stage11_obstacle.png"),
                         {.at = housing->size().centre() - Vec2{0, 4}, .anchor = anchor::kBottom}));
        // The bars are spaced by their own width: housings 100 wide start at 0, 114, 228 and 342.
        x += housing->width() + kBarGap;
    }
    addSprite("obstacle_cover.png", {240, 0}, {.anchor = anchor::kBottom});
    // One outline stands for all the bars, and whether it is active also tells play() if the exit
    // is still closed.
    barrier_ = &addProp("stage11_obstacle_bundle", onStage({0, 0}));
}

void Stage11::addLevers() {
    const auto numbers = shuffledNumbers();
    for (int place = 0; place < kLevers; ++place) {
        const Vec2 at = kLeverPlaces[place];
        Sprite* stick = addSprite("stage11_stick.png", at + kToPivot, {.anchor = anchor::kBottom});
        stick->setRotation(kStickAtRest);
        Sprite* label = addSprite(fmt::format("stage11_switch_{}.png", numbers[place]), at);
        // Each label has the outline of number 1, whatever number it shows. Only the outline of
        // the stick pulls the lever.
        addProp("stage11_switch_1", label);

        // This outline is given a point and not the sprite, so play() has to turn it along with
        // the stick.
        const Lever lever{numbers[place], label, stick, &addProp("stage11_stick", stick->position())};
        // The lever is captured by copy, since the local one is gone when a touch comes; its
        // pointers still lead to the same sprites and outline.
        lever.outline->onTouch([this, lever] { pull(lever); });
        levers_.push_back(lever);
    }
    for (int turn = 1; turn <= kLevers; ++turn)
        digits_.push_back(add(Sprite::create(fmt::format("stage11_num_{}.png", turn)), {.visible = false}));
}

void Stage11::addJet(int number, double lag) {
    // Jet 1 gets side 0, so it stands at x 0 and points right; jet 2 gets side 1, stands at 480
    // and points left. The side also serves as the horizontal anchor.
    const auto side = static_cast<float>(number - 1);
    const float inwards = 1 - 2 * side;
    const Vec2 foot{480 * side, kJetHeight};
    Sprite* nozzle =
        addSprite(fmt::format("stage11_fire_s_{}.png", number), foot, {.anchor = Vec2{side, 0.5f}});

    const std::string fire = fmt::format("stage11_fire_{}", number);
    // The flame starts 10 units inside the nozzle's tip: for a nozzle 60 wide, at x 50 on the left
    // and 430 on the right.
    Sprite* flame = addSprite(fire + "_0.png", foot + Vec2{inwards * (nozzle->width() - 10), 10},
                              {.anchor = Vec2{side, 0.6f}, .scale = kPilotFlame});
    flame->run(act::forever(act::animate({fire + "_0.png", fire + "_1.png"}, 0.1)));
    after(lag, [flame] { flame->run(fireAction()); });
    jets_.push_back({nozzle, flame, &addProp(fire + "_0", flame)});
}

void Stage11::play() {
    if (playerIn(kExit)) return barrier_->isActive() ? showFail(kHitBarrier) : leave();
    for (const Lever& lever : levers_) {
        b2Body* body = lever.outline->body();
        // Sprites turn clockwise in degrees and Box2D bodies anticlockwise in radians, hence the
        // minus sign: a stick at -30 gives about 0.52 radians.
        body->SetTransform(body->GetPosition(), -lever.stick->rotation() * kRadiansPerDegree);
    }
    for (const Jet& jet : jets_) {
        // The flame scales evenly, so its x scale serves for both axes and the outline grows from
        // 0.2 to 1 with it.
        jet.outline->setScale(jet.flame->scale().x);
        if (jet.outline->touched() || playerMeets(jet.nozzle)) return showFail(kBurnt);
    }
    if (barrier_->touched()) return showFail(kHitBarrier);
    for (const Sprite* stone : stones_) {
        if (playerMeets(stone)) return showFail(kHitStone);
    }
}

// An outline reports its first touch only, so a lever stays pulled until switchFailAction() frees it.
void Stage11::pull(const Lever& lever) {
    // The size before this pull picks the digit, so the third lever pulled shows a 3, whatever its
    // own number is.
    Sprite* digit = digits_.at(pulled_.size());
    digit->setPosition(lever.label->position());
    digit->setVisible(true);
    pulled_.push_back(lever.number);
    lever.stick->run(act::rotateTo(0.3, kStickPulled));
    VQUtils::playEffect(sound::kDynamiteSwitch);

    if (pulled_.size() < kLevers) return;
    // The five numbers differ, so sorted means exactly 1 to 5. A wrong order such as 2, 1, 3, 4, 5
    // is judged only after the fifth pull.
    if (std::ranges::is_sorted(pulled_)) return obstacleAction();
    after(1, [this] { switchFailAction(); });
}

void Stage11::obstacleAction() {
    // This both ends the fatal touch and lets play() leave through the exit, at once and not when
    // the bars have sunk.
    barrier_->setActive(false);
    for (Sprite* bar : bars_) bar->run(act::moveBy(0.5, {0, -bar->height()}));
}

void Stage11::switchFailAction() {
    pulled_.clear();
    for (Sprite* digit : digits_) digit->setVisible(false);
    for (const Lever& lever : levers_) lever.stick->setRotation(kStickAtRest);
    // The levers work again only a second after the sticks swing back, which leaves the prisoner
    // time to step away from one.
    after(1, [this] {
        for (const Lever& lever : levers_) lever.outline->forgetTouch();
    });
}
