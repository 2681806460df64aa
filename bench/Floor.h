#pragma once

/// The least that a frame of this game can cost: a bare loop on the software renderer at 480 by 800 that
/// draws one 600 by 980 background and thirty 50 by 76 sprites. Returns the median frame in milliseconds.
double measureFrameFloor();
