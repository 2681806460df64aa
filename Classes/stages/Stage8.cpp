/*
 * Lays out a walk over a cliff and judges it by where the player stands. init() places the walls,
 * the grass and two trees, and keeps the wall prop and the dead tree's prop. play() then tests
 * those two props and a set of fixed zones, and the first match ends the call. init() has to run
 * first, since play() dereferences both pointers.
 */
#include "stages/Stage8.h"

#include "engine/actions/Actions.h"
#include "framework/Sounds.h"
#include "shapes/ShapeCache.h"

using namespace engine;

namespace {
constexpr Vec2 kStart{280, 676};
constexpr Vec2 kGrass{0, 406};
constexpr Zone kExit{.minX = 455, .minY = 190, .maxY = 231};
constexpr Zone kFirstBridge{95, 154, 169, 194};
constexpr Zone kSecondBridge{260, 317, 132, 151};
constexpr Zone kPit{128, 180, 522, 540};
constexpr Zone kGap{135, 211, 393, 423};
/// The path would be too narrow for his full outline.
constexpr float kOutlineScale = 0.5f;
constexpr double kToppleSeconds = 0.2;
constexpr int kFell = 1;
}  // namespace

void Stage8::init() {
    VQCCLayer::init();
    subInit(8);
    addBackground("stage8_bg.png");
    chasm_ = &addWalls("stage8_bg");
    addFailLayer({"stage8_fail1"});

    addPlayer(PLAYER_TYPE::Free, kStart);
    ShapeCache::sharedShapeCache()->setFixturesToBody(player->body, "body_player", kOutlineScale);
    player->hasBody = false;

    addShapedSprite("stage8_grass", kGrass);
    addProp("stage8_grass", onStage(kGrass));
    addSprite("stage8_bridge_broken1.png", {106, 150});
    addSprite("stage8_bridge_broken2.png", {270, 100});

    Sprite* deadTree = addSprite("stage8_tree_broken.png", {152, 550}, {.anchor = Vec2{0.6f, 0.1f}});
    deadTree_ = &plant(deadTree, "stage8_tree_broken", -185).soundOnTouch(sound::kTreeAttack2);
    Sprite* pine = Sprite::create("stage8_tree.png");
    // Placing needs the loaded picture: its x is 446 less a fifth of the picture's width.
    add(pine, {.at = onStage({446 - pine->width() / 5, 516}), .anchor = Vec2{0.5f, 0.1f}});
    plant(pine, "stage8_tree", -160).soundOnTouch(sound::kTreeAttack1);
}

Prop& Stage8::plant(Sprite* tree, const std::string& shape, float fallDegrees) {
    // The outline copies the tree's position here, so the tree must be placed before it is
    // planted.
    Prop& trunk = addProp(shape, tree->position());
    return trunk.onTouch([&trunk, tree, fallDegrees] {
        trunk.setActive(false);
        tree->run(act::easeIn(act::rotateBy(kToppleSeconds, fallDegrees), 2));
    });
}

void Stage8::play() {
    if (chasm_->touched()) return showFail(kFell);
    if (playerIn(kExit)) return leave();
    if (playerIn(kFirstBridge) || playerIn(kSecondBridge) || playerIn(kPit)) return showFail(kFell);
    // The gap opens once the dead tree has been touched: at (170, 400) the player falls before
    // that and passes afterwards.
    if (playerIn(kGap) && !deadTree_->touched()) return showFail(kFell);
}
