#include "stages/Stage4.h"
#include "tests/support/Playbook.h"

using engine::Vec2;

namespace {

/// From the cop who chases, the first to be drawn, to the prisoner.
Vec2 fromCop(Autoplayer& player) {
    return player.position() - Autoplayer::placeOf(*player.game.all<Cop>().front());
}

void letCopCome(Autoplayer& player, float distance) {
    player.waitUntil([&] { return fromCop(player).length() < distance; });
}

// The ram never reaches the lanes along the walls, wherever it is.
void lureCopAndRunToLock(Autoplayer& player) {
    player.walk({{425, 120}});
    letCopCome(player, 170);
    player.walk({{425, 399}, {75, 399}});
}

void raiseAlarmAndRunIntoCops(Autoplayer& player) {
    lureCopAndRunToLock(player);
    player.walk({{35, 399}});
    letCopCome(player, 110);
    player.walk({{35, 40}});
}

/// Makes for the pit, and circles round the cop whenever he comes near.
void standOnRam(Autoplayer& player) {
    constexpr float kWaryDistance = 110;
    const Vec2 pit = Autoplayer::placeOf(*player.game.sprite("stage4_obstacle_bg.png")) + Vec2{0, 20};
    for (int frame = 0; frame < 30 * 60 && !player.isOver(); ++frame) {
        const Vec2 way = ((pit - player.position()) / 10).limitedTo(1);
        const Vec2 away = fromCop(player).limitedTo(1);
        const float alarm = std::max(0.f, kWaryDistance - fromCop(player).length()) / 15;
        player.steer((way + (away + Vec2{away.y, -away.x}) * alarm).limitedTo(1));
    }
}

const Playbook::Entry kStage4({
    .name = "Stage4",
    .scene = Stage4::scene,
    .win = lureCopAndRunToLock,
    .losses = {{"stage2_fail1", [](Autoplayer&) {}},
               {"stage4_fail2", standOnRam},
               {.picture = "stage4_fail3", .route = raiseAlarmAndRunIntoCops, .hasKey = false}},
    .draws = 6,
});

}  // namespace
