// velmor-test-server: the tests' stand-in for the game server, to play against by hand. It forgets everything on exit
// but the uids, guest numbers and guild ids that it has handed out, so that a game still running when it is started
// again on the same port finds its way back and mistakes nobody for somebody else.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <thread>

#include "core/io/file.h"
#include "support/net/server/areas/areas.h"
#include "support/net/server/web_front.h"

namespace {

// Games connect next to the load balancer, so a server started again on its port is where the games look for it.
uint16_t GamePortOf(int port) {
  if (port == 0) return 0;
  return static_cast<uint16_t>(port < 65535 ? port + 1 : port - 1);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velmor::server;

  try {
    int port = 5015;
    CLI::App app("A game server for tests, on the loopback address only.");
    app.add_option("--port", port, "The load balancer's port, and the games' next to it; 0 for any free ones")
        ->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    // A server on any free port is never met again, and keeps nothing.
    const std::filesystem::path ledger =
        port == 0 ? std::filesystem::path() : velmor::DefaultDataFolder() / fmt::format("test-server-{}.json", port);
    TestServer server(Tables::Own, GamePortOf(port), ledger);
    RunDailyRewards(server, true);
    const WebFront front(server, port);
    std::puts(server.BaseUrl.c_str());
    std::fflush(stdout);
    for (;;) {
      server.Poll();
      server.Received.clear();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
