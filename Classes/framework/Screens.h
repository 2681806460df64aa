#pragma once

/// The screen in front, which decides what the back key and the spinner do.
enum ScreenCode : int {
    SCREEN_LOBBY_MAIN = 1001,
    SCREEN_LOBBY_PROFILE = 1002,
    SCREEN_LOBBY_CONFIG = 1003,
    SCREEN_STORE = 2001,
    SCREEN_STORE_OFFER = 2002,
    SCREEN_STORE_INAPP = 2003,
    SCREEN_STORE_WHOAMI = 2004,
    SCREEN_OFFERWALL = 2005,
    SCREEN_RANKING = 3001,
    SCREEN_GAME = 4001,
    SCREEN_ENDING = 4002,
    SCREEN_START_IMAGE_AD = 5001,
    SCREEN_START_DIALOG = 5002,
};

// The tag of each screen's layer in its scene.
inline constexpr int TAG_INTRO_SCENE = 1000;
inline constexpr int TAG_MAIN_SCENE = 1001;
inline constexpr int TAG_STORE_SCENE = 2001;
inline constexpr int TAG_RANKING_SCENE = 3001;
inline constexpr int TAG_STAGE_LAYER = 4001;
inline constexpr int TAG_ENDING_LAYER = 4002;
/// The bridge's spinner, a child of the lobby's or the store's layer.
inline constexpr int TAG_PROGRESS = 900001;

// What the settings remember of the way into a run.
inline constexpr auto kStorySeenKey = "UDKeyShowIntro";
inline constexpr auto kTutorialClearedKey = "UDKeyShow2Stage";
