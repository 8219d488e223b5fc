#pragma once
// SIGINT, SIGTERM and SIGHUP ask the game to quit the way closing its window does, in every mode:
// the handler only notes the signal, and the main loop sees it at its next frame and quits, saving
// as on quit. A second signal of the same kind ends the process at once, for a game that hangs.
//
// main() installs the handlers before anything starts SDL, which then leaves them in place.
namespace td::QuitSignals {

void Install();
// The signal that asked to quit, or 0.
int Received();
// "SIGTERM" and the like, for the line that says why the game stopped.
const char* Name(int signal);

}  // namespace td::QuitSignals
