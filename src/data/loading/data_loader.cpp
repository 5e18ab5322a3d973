/*
 * Loads the rules, the word list and the tables as a list of steps, run either all at once or one
 * a frame. Each step fetches a document through `OnLoad`, parses it and publishes the result in
 * `GameData`. A step that throws ends the run, is reported with the name of the document last
 * asked for, and leaves the state `Failed`. Tables come before the partial tables that are merged
 * into them, and a load spread over frames ends with the patches that waited for it.
 */
#include "data/loading/data_loader.h"

#include <fmt/core.h>

#include "core/crypto/aes_encryptor.h"
#include "core/crypto/passphrases.h"
#include "core/guard.h"
#include "core/io/file.h"
#include "core/log.h"
#include "core/text/word_checker.h"
#include "data/game_data.h"
#include "data/loading/data_patch.h"
#include "data/loading/partial_table.h"
#include "data/rows/localization_info.h"
#include "data/rules/game_rule.h"
#include "data/rules/game_rule_matching.h"
#include "data/tables/table_loaders.h"

namespace velmor {
namespace {

constexpr Logger kLog("DataLoader");
// What `OnError` is told when a server patch that waited for the load turns out to be faulty.
constexpr std::string_view kDeferredPatchName = "Patch";

// Bytes are read as a BSON pack and text as JSON. `data` must hold one of the two, which
// `LoadData` makes sure of.
TessaryLoader<int> LoaderFor(const RecordType& rowType, DocumentData data, bool delayedLoad) {
  if (Bytes* pack = std::get_if<Bytes>(&data))
    return TessaryBsonPackLoader<int>(rowType, std::move(*pack), delayedLoad);
  return TessaryJsonLoader<int>(rowType, Json::Parse(std::get<std::string>(data)), delayedLoad);
}

}  // namespace

bool DataLoader::Load(bool delayedLoad) {
  // When the rules fail, no step is built or run, and the tables of an earlier load stay
  // registered.
  return LoadGameRule() && RunAtOnce(FreshLoadSteps(delayedLoad, AllTableTypes()));
}

bool DataLoader::LoadGameRule() {
  // The state is about the tables, which the login waits for: good rules alone do not make it `Loaded`.
  _state = TryStep([this] { LoadRules(); }) ? State::Idle : State::Failed;
  return _state != State::Failed;
}

// Leaves the rules alone, so `LoadGameRule` has to be called separately.
ValueTask<bool> DataLoader::LoadAsync(bool delayedLoad) {
  return RunOneAFrame(FreshLoadSteps(delayedLoad, TableTypesForCommon()));
}

// Adds to what is registered: without the fresh-load steps, the word list is not read again and no
// table is unregistered.
ValueTask<bool> DataLoader::LoadTutorialDataAsync(bool delayedLoad) {
  return RunOneAFrame(TableSteps(delayedLoad, TableTypesForTutorial()));
}

// Loads just the localization table. The state does not change, and a failure shows only in the
// report from `TryStep`.
void DataLoader::LoadInResources(bool delayedLoad) {
  TryStep([&] { LoadTable(*FindTableType(LocalizationInfo::kRecordType.Name), delayedLoad); });
}

// A missing file gives nothing, while a text that cannot be decrypted throws.
std::optional<std::string> DataLoader::LoadEncrpytedJsonFile(const std::filesystem::path& basePath,
                                                             std::string_view name) {
  const std::optional<std::string> cipherText = ReadFileText(basePath / fmt::format("{}.json.txt", name));
  if (!cipherText) return std::nullopt;
  return AesEncryptor::AesDecryptOrThrow(*cipherText, G::Passphrases().TableDataAesKey);
}

bool DataLoader::RunAtOnce(const Steps& steps) {
  // Stops at the first step that fails, so the later ones never run.
  const bool succeeded = std::ranges::all_of(steps, [this](const Step& step) { return TryStep(step); });
  _state = succeeded ? State::Loaded : State::Failed;
  // After a failure it names what failed.
  if (succeeded) _lastDataName.clear();
  return succeeded;
}

// Takes the steps by value, because the coroutine needs them over many frames, long after the
// caller's list is gone.
ValueTask<bool> DataLoader::RunOneAFrame(Steps steps) {
  _state = State::Loading;
  {
    ++G::GameData().RunningLoads;
    // Also runs when the task is stopped, by which time either object may be gone. Only a load that gets past its
    // last table is `Loaded`, whatever other loads are still running.
    const ScopeExit leave([self = Ref<DataLoader>(this), data = Ref<GameData>(&G::GameData())] {
      if (data) --data->RunningLoads;
      if (self) self->_state = State::Failed;
    });
    for (const Step& step : steps) {
      // Leaving here also runs the scope's exit, which lowers the count and sets `Failed`.
      if (!TryStep(step)) co_return false;
      co_await NextFrame();
    }
  }
  // The block above has ended, so this load no longer counts as running when the deferred patches
  // are applied. The name is set by hand because that step does not go through `LoadData`.
  _lastDataName = kDeferredPatchName;
  co_return RunAtOnce({&DataPatch::ApplyDeferred});
}

// Turns an exception into false, so that callers can stop without unwinding. The error goes to
// `OnError` if that is set, and otherwise to the log.
bool DataLoader::TryStep(const Step& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    if (OnError) {
      OnError(_lastDataName, error);
    } else {
      kLog.Error("Loading {} failed: {}", _lastDataName, error.what());
    }
    return false;
  }
}

// `types` must not be empty, since the first table's step is replaced by one that does more.
DataLoader::Steps DataLoader::FreshLoadSteps(bool delayedLoad, std::span<const TableType> types) {
  Steps steps = TableSteps(delayedLoad, types);
  // The capture copies the old first step before the assignment overwrites it. The word list is
  // read ahead of `Unregister`, so if it fails the former tables are still registered.
  steps.front() = [this, loadFirstTable = steps.front()] {
    WordChecker::Load(LoadData(kWordListDataName));
    G::GameData().Unregister();
    loadFirstTable();
  };
  // Partial tables go last because each is merged into a table that must be registered by then.
  for (const PartialTableType& partial : PartialTableTypes())
    steps.push_back([this, &partial] { LoadPartialTable(partial); });
  return steps;
}

DataLoader::Steps DataLoader::TableSteps(bool delayedLoad, std::span<const TableType> types) {
  Steps steps;
  // Each step keeps a reference to its type, so the list behind `types` has to outlive the steps,
  // which may run frames later.
  for (const TableType& type : types) steps.push_back([this, &type, delayedLoad] { LoadTable(type, delayedLoad); });
  return steps;
}

DocumentData DataLoader::LoadData(std::string_view name) {
  // Set before the fetch, so that a failure in fetching, parsing or publishing is reported under
  // this name.
  _lastDataName = name;
  DocumentData data = OnLoad ? OnLoad(_lastDataName) : DocumentData();
  if (std::holds_alternative<std::monostate>(data))
    throw std::runtime_error(fmt::format("LoadData('{}') failed.", name));
  return data;
}

void DataLoader::LoadRules() {
  GameRule::Load(LoadData(kGameRuleDataName));
  GameRuleMatching::Load(LoadData(kGameRuleMatchingDataName));
}

void DataLoader::LoadTable(const TableType& type, bool delayedLoad) {
  std::shared_ptr<ITessary<int>> table = type.Create();
  // The table is published only after this succeeds, so a faulty document leaves the one before it
  // readable.
  table->Load(LoaderFor(*type.RowType, LoadData(type.DataName()), delayedLoad));
  G::GameData().Publish(type.DataName(), std::move(table));
}

void DataLoader::LoadPartialTable(const PartialTableType& partial) {
  // Looks only among the tables of the latest load, so nothing is merged into one that an earlier
  // load left behind. Without a registered table, the partial document is not even fetched.
  ITessary<int>* table = G::GameData().FindRegistered(GetDataTableKey(*partial.RowType));
  if (table) MergePartialTable(*table, partial, LoaderFor(*partial.RowType, LoadData(partial.DataName()), true));
}

}  // namespace velmor
