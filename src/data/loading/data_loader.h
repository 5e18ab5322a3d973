#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/json_helper.h"
#include "core/ref.h"
#include "core/tasks/task.h"
#include "data/loading/table_types.h"

namespace velmor {

// Fills `G::GameData()` with the rules, the forbidden words and the tables, in a fixed order. It knows no storage: it
// asks `OnLoad` for each piece by name. A load stops at the first piece that is missing or faulty, tells `OnError` and
// gives false; that piece and the ones after it keep what they held before.
class DataLoader : public Referable {
 public:
  enum class State { Idle, Loading, Loaded, Failed };

  // Everything at once, as the offline game starts. With `delayedLoad` rows are only parsed when first read.
  [[nodiscard]] bool Load(bool delayedLoad = false);

  // The online start, in this order. The two tasks load one table a frame; the first leaves out the server's tables.
  [[nodiscard]] bool LoadGameRule();
  ValueTask<bool> LoadAsync(bool delayedLoad = false);
  ValueTask<bool> LoadTutorialDataAsync(bool delayedLoad = false);

  // The languages alone, which are needed before anything is downloaded. A failure is reported, and the game goes on.
  void LoadInResources(bool delayedLoad = false);

  // Of the latest load. A task that was stopped half way counts as failed.
  State GetState() const { return _state; }

  // The decrypted text of <basePath>/<name>.json.txt, or nothing when there is no such file. Throws when it cannot be
  // decrypted.
  static std::optional<std::string> LoadEncrpytedJsonFile(const std::filesystem::path& basePath, std::string_view name);

  // Gives decrypted JSON text, or bytes (a table pack; BSON for the rules), or nothing.
  std::function<DocumentData(const std::string& dataName)> OnLoad;
  // Without it the error is logged.
  std::function<void(const std::string& dataName, const std::exception& error)> OnError;

 private:
  using Step = std::function<void()>;
  using Steps = std::vector<Step>;

  bool RunAtOnce(const Steps& steps);
  ValueTask<bool> RunOneAFrame(Steps steps);
  bool TryStep(const Step& step);

  Steps FreshLoadSteps(bool delayedLoad, std::span<const TableType> types);
  Steps TableSteps(bool delayedLoad, std::span<const TableType> types);

  DocumentData LoadData(std::string_view name);
  void LoadRules();
  void LoadTable(const TableType& type, bool delayedLoad);
  void LoadPartialTable(const PartialTableType& partial);

  // What was asked for last: empty after a load that reached its end, and the failed piece after one that did not.
  std::string _lastDataName;
  State _state = State::Idle;
};

}  // namespace velmor
