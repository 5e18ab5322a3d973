// velmor-test-server: the tests' stand-in for the game server, to play against by hand. It forgets everything on exit.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <thread>

#include "support/net/server/areas/areas.h"
#include "support/net/server/web_front.h"

int main(int argc, char** argv) {
  using namespace velmor::server;

  try {
    int port = 5015;
    CLI::App app("A game server for tests, on the loopback address only.");
    app.add_option("--port", port, "The load balancer's port; 0 for any free one")->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    TestServer server;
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
