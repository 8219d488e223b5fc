#include "engine/platform/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace td::QuitSignals {
namespace {

volatile std::sig_atomic_t received = 0;

void Note(int signal) { received = signal; }

}  // namespace

void Install() {
  struct sigaction action{};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // Restarting interrupted calls keeps file writes and syncs of a save whole; resetting the
  // handler makes the second signal the default one, which ends the process.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int Received() { return received; }

const char* Name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

}  // namespace td::QuitSignals
