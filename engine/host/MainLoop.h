#pragma once

namespace engine {

class Application;
class Director;

/// Launches the application in a window and runs sixty frames a second, whatever the display's rate, until
/// the director ends, the window is closed, or SIGINT or SIGTERM arrives.
void runMainLoop(Director& director, Application& application);

}  // namespace engine
