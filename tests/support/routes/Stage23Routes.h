#pragma once

#include "tests/support/Autoplayer.h"

/// The moves of the two games of stage 23, for tests that stop halfway through them.
namespace stage23 {

/// Walks to the jetty's end and waits for the bite.
void goFishing(Autoplayer& player);
/// The directions of the arrows that are left, as in "left", from the first to the last.
std::vector<std::string> arrows(const Driver& game);
void pressKey(Driver& game, const std::string& direction);
void pressWrongKey(Driver& game);

engine::Sprite* piece(const Driver& game, int number);
/// Where a piece belongs, in the scene's space.
engine::Vec2 placeOfPiece(int number);
/// Drags a piece by its middle.
void dragPiece(Driver& game, int number, engine::Vec2 to);

}  // namespace stage23
