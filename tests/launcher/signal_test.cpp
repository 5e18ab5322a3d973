// The game as a desktop runs it: the program itself, in a window of its own that nobody sees, stopped as a session
// manager or a terminal stops it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>

#include "core/io/file.h"
#include "support/core/temp_folder.h"

extern char** environ;

namespace velmor {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kStartPatience = 60s;
// A player who closes the game expects it gone at once.
constexpr auto kQuitPatience = 5s;

int Milliseconds(Clock::time_point deadline) {
  return static_cast<int>(
      std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
}

class Program {
 public:
  explicit Program(const std::filesystem::path& dataFolder) {
    const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmor").string();
    const std::string folder = dataFolder.string();
    // Under the address sanitizer the graphics driver is unloaded before the leak check runs, which then counts what
    // the driver keeps for the process as lost. The test programs check our own memory.
    std::string sanitizer = "ASAN_OPTIONS=";
    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** entry = environ; *entry; ++entry) {
      const std::string_view variable = *entry;
      if (variable.starts_with("ASAN_OPTIONS=")) {
        sanitizer += std::string(variable.substr(variable.find('=') + 1)) + ":";
      } else if (!variable.starts_with("SDL_")) {
        environment.emplace_back(variable);
      }
    }
    environment.push_back(sanitizer + "detect_leaks=0");
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
                            const_cast<char*>(folder.c_str()), nullptr};
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int errors[2];
    if (pipe2(errors, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    const int failure = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(errors[1]);
    _log = errors[0];
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "Starting " + program);
    _exit = static_cast<int>(syscall(SYS_pidfd_open, _pid, 0));
  }

  ~Program() {
    if (_pid > 0) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
    close(_log);
    if (_exit >= 0) close(_exit);
  }

  // Reads the log until a line that the test is waiting for.
  bool WaitForLog(const std::function<bool(std::string_view line)>& isWanted, Clock::duration patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    for (;;) {
      for (size_t end; (end = _pending.find('\n')) != std::string::npos; _pending.erase(0, end + 1)) {
        const std::string_view line(_pending.data(), end);
        Log += std::string(line) + '\n';
        if (isWanted(line)) {
          _pending.erase(0, end + 1);
          return true;
        }
      }
      pollfd readable{.fd = _log, .events = POLLIN};
      if (poll(&readable, 1, Milliseconds(deadline)) <= 0) return false;
      char buffer[4096];
      const ssize_t count = read(_log, buffer, sizeof buffer);
      if (count <= 0) return false;
      _pending.append(buffer, static_cast<size_t>(count));
    }
  }

  // The exit status, or nothing when the program is still running after that long.
  std::optional<int> WaitForExit(Clock::duration patience) {
    pollfd ended{.fd = _exit, .events = POLLIN};
    if (poll(&ended, 1, Milliseconds(Clock::now() + patience)) <= 0) return std::nullopt;
    int status = 0;
    waitpid(std::exchange(_pid, 0), &status, 0);
    WaitForLog([](std::string_view) { return false; }, 0s);
    return status;
  }

  void Signal(int signal) const { kill(_pid, signal); }

  std::string Log;

 private:
  pid_t _pid = 0;
  int _log = -1;
  int _exit = -1;
  std::string _pending;
};

bool IsAScenePastTheTitle(std::string_view line) {
  return line.find("Scene ") != std::string_view::npos && line.find("Scene LoginScene") == std::string_view::npos;
}

// The decks of the offline player, from the save in the preference file that the game writes. Null when there is no
// such save or it does not read.
nlohmann::json SavedDecks(const std::filesystem::path& dataFolder) {
  const auto text = ReadFileText(dataFolder / "preferences.json");
  if (!text) return nullptr;
  const auto preferences = nlohmann::json::parse(*text, nullptr, false);
  if (!preferences.is_object()) return nullptr;
  for (const auto& [key, value] : preferences.items()) {
    if (!key.starts_with("UserData:") || !value.is_string()) continue;
    const auto player = nlohmann::json::parse(value.get<std::string>(), nullptr, false);
    if (player.is_object() && player.contains("User") && player.contains("Teams")) return player["Teams"];
  }
  return nullptr;
}

TEST(SignalTest, EndsTheGameAtOnceWithItsSaveIntact) {
  const TempFolder dataFolder;
  nlohmann::json saved;
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    Program game(dataFolder.Path());
    ASSERT_TRUE(game.WaitForLog(IsAScenePastTheTitle, kStartPatience)) << game.Log;
    game.Signal(signal);
    const std::optional<int> status = game.WaitForExit(kQuitPatience);
    ASSERT_TRUE(status.has_value()) << "Still running " << kQuitPatience.count() << " s after the signal\n" << game.Log;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game.Log;
    EXPECT_THAT(game.Log, testing::Not(testing::HasSubstr("(Error)"))) << game.Log;

    const nlohmann::json decks = SavedDecks(dataFolder.Path());
    ASSERT_FALSE(decks.is_null()) << game.Log;
    EXPECT_TRUE(saved.is_null() || decks == saved) << "The player came back with other decks";
    saved = decks;
  }
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
    EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::StartsWith(".writing-")));
  }
}

}  // namespace
}  // namespace velmor
