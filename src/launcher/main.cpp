/*
 * Runs the game from the command line and turns the outcome into a process exit status. Parsing
 * gives either a finished status, which is returned at once, or options that still need their
 * content and data folders before the game is built and run. Signal handlers only raise a flag; a
 * task on the engine waits for it and then asks the engine to quit.
 */
#include <csignal>
#include <iostream>

#include "core/io/file.h"
#include "engine/scene/engine.h"
#include "launcher/command_line.h"
#include "launcher/game.h"

namespace velmor {
namespace {

volatile std::sig_atomic_t isAskedToQuit = 0;

void HandleSignals() {
  // A handler may interrupt the program at any instruction, so it does no more than store to a
  // `volatile sig_atomic_t`.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isAskedToQuit = 1; });
  // A closed socket or log reader is an error to handle, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);
}

Task QuitOnSignal() {
  co_await WaitUntil{[] { return isAskedToQuit != 0; }};
  G::Engine().Quit();
}

std::filesystem::path FindContentFolder() {
  // The link names the running binary, so the working directory does not matter. For
  // `/usr/bin/velmor` with no `/usr/bin/content/builtin`, the result is
  // `/usr/share/velmor/content`.
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path built = programFolder / "content";
  return is_directory(built / "builtin") ? built : programFolder.parent_path() / "share/velmor/content";
}

void Play(GameOptions options) {
  options.ContentFolder = FindContentFolder();
  if (options.DataFolder.empty()) options.DataFolder = DefaultDataFolder();

  HandleSignals();
  Game game(options);
  // Declared after the game, so it is destroyed before the game is.
  TaskHost signals(G::Engine().Tasks());
  signals.Start(QuitOnSignal());
  game.Run();
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) try {
  using namespace velmor;
  // Skips the program name; the `min` keeps the range valid when `argc` is 0.
  auto request = ParseCommandLine({argv + std::min(argc, 1), argv + argc}, std::cout, std::cerr);
  if (const auto* status = std::get_if<ExitStatus>(&request)) return status->Code;
  Play(std::get<GameOptions>(std::move(request)));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "velmor: " << error.what() << '\n';
  return EXIT_FAILURE;
}
