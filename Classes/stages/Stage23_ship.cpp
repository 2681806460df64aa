/*
 * Deals eight loose pieces into shuffled starting spots and lets one finger at a time drag them
 * onto the frame. The touch handler lifts, moves and drops a piece, while play() measures the
 * distances and snaps pieces in, so a piece can lock while it is still held. When the last one is
 * placed, launch() swaps the pieces for a picture of the whole ship, and the next stage follows
 * after a pause. A drag points into `pieces_`, so that vector must not grow once the pieces are
 * scattered.
 */
#include "stages/Stage23_ship.h"

#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "framework/Sounds.h"
#include "framework/VQUtils.h"
#include "stages/Stage24_ship.h"

using namespace engine;

namespace {
constexpr int kPieces = 8;
using Points = std::array<Vec2, kPieces>;
// kMarkers and kPlaces share the piece's number as index, which is also the number in its
// picture's file name. They differ by a point for pieces 1 and 7.
constexpr Points kMarkers{
    {{117, 452}, {213, 452}, {274, 449}, {367, 444}, {96, 407}, {156, 395}, {271, 391}, {337, 391}}};
constexpr Points kPlaces{
    {{117, 452}, {213, 451}, {274, 449}, {367, 444}, {96, 407}, {156, 395}, {271, 391}, {338, 390}}};
constexpr Points kStarts{
    {{94, 250}, {250, 260}, {400, 250}, {94, 150}, {250, 160}, {400, 150}, {175, 60}, {335, 60}}};
constexpr Vec2 kShip{240, 420};
constexpr double kSnapDistance = 6;
constexpr float kHeldScale = 0.9f;
constexpr int kLooseZ = 1;
constexpr double kAdmireSeconds = 3;
}  // namespace

void Stage23_ship::init() {
    VQCCLayer::init();
    subInit(23);
    addBackground("images/game/stage23_ship_bg.png");
    dismissPlayer();
    addSprite("stage23_ship_frame.png", kShip);
    shipOriginal_ = addSprite("stage23_ship_original.png", kShip, {.visible = false});
    scatterPieces();
    listenToTouches([this](const Touch& touch) { onTouch(touch); });
}

void Stage23_ship::scatterPieces() {
    Points starts = kStarts;
    // Swapping merely reorders the spots, so no two pieces can start on the same one.
    for (int i = kPieces - 1; i >= 0; --i) std::swap(starts[i], starts[VQUtils::getArc4random(kPieces)]);
    for (int i = 0; i < kPieces; ++i) {
        pieces_.push_back({addSprite(fmt::format("stage23_ship_piece_{}.png", i), starts[i], {.z = kLooseZ}),
                           onStage(kMarkers[i]), onStage(kPlaces[i])});
    }
}

void Stage23_ship::play() {
    for (Piece& piece : pieces_) {
        // The limit is inclusive: a piece 3 across and 4 up from its marker is 5 away and snaps,
        // one 5 across and 4 up is about 6.4 away and stays loose.
        if (!piece.placed && VQUtils::getDistance(piece.sprite->position(), piece.marker) <= kSnapDistance)
            snapIn(piece);
    }
    // On an empty list this test would hold, so the pieces must exist before the first step.
    if (std::ranges::all_of(pieces_, &Piece::placed)) launch();
}

void Stage23_ship::onTouch(const Touch& touch) {
    if (!drag_ && touch.phase == TouchPhase::Began) return pickUp(touch);
    if (!drag_ || drag_->touchId != touch.id) return;

    const Piece& piece = *drag_->piece;
    // snapIn() leaves the scale alone, so a piece that locks in the hand gets its full size back
    // here, and the finger no longer moves it.
    if (touch.isOver() || piece.placed) {
        piece.sprite->setScale(1);
    } else {
        piece.sprite->setPosition(touch.location + drag_->offset);
    }
    if (touch.isOver()) drag_.reset();
}

void Stage23_ship::pickUp(const Touch& touch) {
    const auto piece = std::ranges::find_if(pieces_, [&](const Piece& candidate) {
        return !candidate.placed && candidate.sprite->contains(touch.location);
    });
    if (piece == pieces_.end()) return;
    piece->sprite->setScale(kHeldScale);
    // Keeps the grip where it was: a piece at (100, 250) taken at (110, 245) has offset (-10, 5),
    // so a finger at (210, 400) puts it at (200, 405).
    drag_ = {touch.id, &*piece, piece->sprite->position() - touch.location};
}

void Stage23_ship::snapIn(Piece& piece) {
    piece.placed = true;
    // Drops it below the loose pieces, which then stay in front when dragged across it.
    piece.sprite->setZ(kLooseZ - 1);
    piece.sprite->setPosition(piece.place);
    VQUtils::playEffect(sound::kShipPiece);
}

void Stage23_ship::launch() {
    takeExit();
    for (const Piece& piece : pieces_) piece.sprite->setVisible(false);
    shipOriginal_->setVisible(true);
    VQUtils::playEffect(sound::kGlitter);
    after(kAdmireSeconds, [this] { nextStage(); });
}

void Stage23_ship::nextStage() {
    Director::instance().replaceScene(Stage24_ship::scene());
}
