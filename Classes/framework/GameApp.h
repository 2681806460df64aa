#pragma once

#include "engine/host/Application.h"

class HostActivity;

/// The application: it measures the screen at launch, opens the first scene, and rests in the background.
class GameApp final : public engine::Application {
public:
    /// The host must outlive the application.
    explicit GameApp(HostActivity& host);
    ~GameApp() override;

    void didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
