/*
 * Plays the two games of stage 23, answering a row of arrows with keys and dragging pieces of a
 * ship into place. The public moves are small so that tests can stop between them, and the routes
 * below are put together from them. Fishing is lost by leaving the jetty, by a wrong key, or by
 * pressing none after the bite.
 */
#include "tests/support/routes/Stage23Routes.h"

#include "stages/Stage23_fishing.h"
#include "stages/Stage23_ship.h"
#include "tests/support/Playbook.h"

using namespace engine;

namespace stage23 {

void goFishing(Autoplayer& player) {
    player.walk({{252, 90}, {252, 234}, {81, 234}, {81, 340}});
    player.waitUntil([&] { return !arrows(player.game).empty(); });
}

std::vector<std::string> arrows(const Driver& game) {
    // Keyed by x, so that arrows found one direction at a time come out from left to right. Two at
    // the same x would count as one.
    std::map<float, std::string> row;
    for (const std::string direction : {"left", "right", "up", "down"}) {
        for (const Sprite* arrow : game.sprites("stage23_fishing_arrow_" + direction + ".png"))
            row[arrow->x()] = direction;
    }
    std::vector<std::string> directions;
    for (const auto& [x, direction] : row) directions.push_back(direction);
    return directions;
}

void pressKey(Driver& game, const std::string& direction) {
    game.tap("stage23_fishing_k_" + direction + "_n.png");
}

void pressWrongKey(Driver& game) {
    // Any key but the first arrow's is wrong: "up" gets "down", and the rest get "up". With no
    // arrows left, at throws.
    pressKey(game, arrows(game).at(0) == "up" ? "down" : "up");
}

Sprite* piece(const Driver& game, int number) {
    return game.sprite(fmt::format("stage23_ship_piece_{}.png", number));
}

Vec2 placeOfPiece(int number) {
    constexpr Vec2 kPlaces[] = {{117, 452}, {213, 451}, {274, 449}, {367, 444},
                                {96, 407},  {156, 395}, {271, 391}, {338, 390}};
    // The table is indexed by piece number, 0 to 7, and onStage turns its entry into the scene's
    // space.
    return onStage(kPlaces[number]);
}

void dragPiece(Driver& game, int number, Vec2 to) {
    game.drag(piece(game, number)->position(), to);
}

namespace {

void landTheCatch(Autoplayer& player) {
    goFishing(player);
    // The row is read once, before the first key, so arrows that go away meanwhile do not disturb
    // the loop.
    for (const std::string& direction : arrows(player.game)) {
        player.wait(0.6s);
        pressKey(player.game, direction);
    }
}

void walkOffTheJetty(Autoplayer& player) {
    player.walk({{100, 100}});
}

void fumble(Autoplayer& player) {
    goFishing(player);
    pressWrongKey(player.game);
}

void buildTheShip(Autoplayer& player) {
    for (int number = 0; number < 8; ++number) dragPiece(player.game, number, placeOfPiece(number));
}

const Playbook::Entry kFishing({
    .name = "Stage23_fishing",
    .scene = Stage23_fishing::scene,
    .win = landTheCatch,
    .losses = {{"stage23_fishing_fail1", walkOffTheJetty},
               {"stage23_fishing_fail1", fumble},
               {"stage23_fishing_fail1", goFishing}},
    .draws = 2,
});

const Playbook::Entry kShip(
    {.name = "Stage23_ship", .scene = Stage23_ship::scene, .win = buildTheShip, .draws = 2});

}  // namespace
}  // namespace stage23
