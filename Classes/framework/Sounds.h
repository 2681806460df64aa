/*
 * Names the file of the music and of each effect once, so that a misspelt constant fails to
 * compile where a misspelt path would not. The effects are also gathered in a list, which
 * VQEnvironment::soundPreload walks to load them before they are played.
 */
#pragma once

/// Every sound of the game.
namespace sound {

// Not in kAllEffects, because soundPreload hands it to the preloading of background music instead.
inline constexpr auto kMusic = "sounds/sound_bgm.mp3";

inline constexpr auto kButtonClick = "sounds/sound_button_click.mp3";
inline constexpr auto kClock = "sounds/sound_clock.mp3";
inline constexpr auto kGlitter = "sounds/sound_glitter.mp3";
inline constexpr auto kShowTalk = "sounds/sound_show_talk.mp3";
inline constexpr auto kSiren = "sounds/sound_siren.mp3";
inline constexpr auto kKeyOpen = "sounds/sound_key_open.mp3";
inline constexpr auto kDrawerOpen = "sounds/sound_drawer_open.mp3";
inline constexpr auto kKeyPickUp = "sounds/sound_keypickup.mp3";
inline constexpr auto kItemFound = "sounds/sound_item_found.mp3";
inline constexpr auto kStrike = "sounds/sound_strike.mp3";
inline constexpr auto kRunAway = "sounds/sound_runaway.mp3";
inline constexpr auto kTreeAttack1 = "sounds/sound_tree_attack1.mp3";
inline constexpr auto kTreeAttack2 = "sounds/sound_tree_attack2.mp3";
inline constexpr auto kDynamiteBoom = "sounds/sound_dynamite_boom.mp3";
inline constexpr auto kDynamiteSwitch = "sounds/sound_dynamite_switch.mp3";
inline constexpr auto kIron = "sounds/sound_iron1.mp3";
inline constexpr auto kMine = "sounds/sound_mine.mp3";
inline constexpr auto kBus = "sounds/sound_bus.mp3";
inline constexpr auto kCarHorn = "sounds/sound_car_horn.mp3";
inline constexpr auto kCarStop = "sounds/sound_car_stop.mp3";
inline constexpr auto kJump = "sounds/sound_jump.mp3";
inline constexpr auto kShipPiece = "sounds/sound_ship_piece.mp3";
// The one .wav among the effects, so code must not assume an extension.
inline constexpr auto kMenuClick = "sounds/sound_main_btn_click.wav";
inline constexpr auto kLevelUp = "sounds/sound_levelup.mp3";

// An effect added above must be entered here too, or soundPreload passes it over. The order makes
// no difference to that loop.
inline constexpr const char* kAllEffects[] = {
    kButtonClick, kClock,  kGlitter, kShowTalk,    kSiren,       kKeyOpen,      kDrawerOpen,     kKeyPickUp,
    kItemFound,   kStrike, kRunAway, kTreeAttack1, kTreeAttack2, kDynamiteBoom, kDynamiteSwitch, kIron,
    kMine,        kBus,    kCarHorn, kCarStop,     kJump,        kShipPiece,    kMenuClick,      kLevelUp};

}  // namespace sound
