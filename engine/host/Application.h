#pragma once

namespace engine {

/// The game's side of the application's life cycle. The director exists before any of these is called.
class Application {
public:
    virtual ~Application() = default;

    virtual void didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace engine
