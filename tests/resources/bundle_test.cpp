/*
 * Runs an AssetBundleManager against a scripted web server and a temporary data folder, and checks
 * what it fetches, keeps, refuses and reports. A test describes the server's state in List and
 * Files, Publish turns both into answers, and the manager's start-up task then runs frame by frame
 * until it is over. The requests recorded since the last Publish show which bundles were really
 * downloaded. Because the folder outlives the manager, a test can replace the manager and see what
 * the cache alone provides.
 */
#include <gmock/gmock.h>

#include "core/events/event_system.h"
#include "core/io/compression.h"
#include "core/io/file.h"
#include "core/records/json_helper.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "support/core/content_folders.h"
#include "support/core/log_capture.h"
#include "support/core/temp_folder.h"
#include "support/engine/test_engine.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kStorage = "http://storage/assetbundle";

std::string Packaged(const std::string& bundle) {
  return ReadFileText(PackedContentFolder() / "bundles/windows" / bundle).value();
}

class BundleTest : public EngineTest, public Referable {
 protected:
  // The contents are real packed bundles, so they can be opened after the download. Two of them go
  // by names other than their own, and the slash in models/a makes the cache deal with a
  // subfolder.
  BundleTest() {
    Offer("tables", Packaged("tables"));
    Offer("models/a", Packaged("audio"));
    Offer("texts", Packaged("localization"));
    Restart();
  }

  // Replaces the manager with a new one on the same folders: what was loaded is forgotten, what
  // was cached on disk stays.
  void Restart() { Bundles.emplace(DataFolder / "packaged", DataFolder / "cache"); }

  // Size and checksum are taken from the bytes given, so the entry matches its file until a test
  // changes one of them alone. Offering a name again drops its old entry and appends the new one,
  // which moves the bundle to the end of the list. The returned reference holds only until the
  // list changes again.
  AssetBundleInfo& Offer(const std::string& name, const std::string& bytes) {
    Files[name] = bytes;
    std::erase_if(List.BundleList, [&](const AssetBundleInfo& info) { return info.Name == name; });
    return List.BundleList.emplace_back(
        AssetBundleInfo{.Name = name, .Version = 1, .Size = std::ssize(bytes), .Crc = Crc32(AsBytes(bytes))});
  }

  // Forgets earlier requests and answers first, so Fetched covers only what follows, and an answer
  // that a test wants to differ must be set after this call. Files are served even when the list
  // no longer names them.
  void Publish() {
    Web.Requests.clear();
    Web.Answers.clear();
    Web.Serve(kStorage + "/windows/bundlelist.json.txt", JsonHelper::SerializeObject(List));
    for (const auto& [name, bytes] : Files) Web.Serve(Url(name), bytes);
  }

  // False covers both a task that ended with false and one that ended without a result.
  bool Initialise() {
    Publish();
    const auto task = G::AppTasks().Start(Bundles->ProcessInitAssetBundleFromRemote(kStorage));
    StepUntil([&] { return task.IsOver(); });
    return task.TakeResult() == true;
  }

  // The list's version is part of the address, so raising it moves every bundle, changed or not.
  std::string Url(const std::string& name) const {
    return kStorage + "/windows/" + std::to_string(List.AssetBundleListVersion) + "/" + name;
  }

  std::vector<std::string> Fetched() const {
    std::vector<std::string> names;
    for (const HttpRequest& request : Web.Requests) {
      // Url("") is the folder of the current version. The list itself lies one level above it and
      // is therefore not counted.
      if (request.Url.starts_with(Url(""))) names.push_back(request.Url.substr(Url("").size()));
    }
    return names;
  }

  TempFolder DataFolder;
  Service<EventSystem> Events;
  AssetBundleListInfo List{.AssetBundleListVersion = 1};
  std::map<std::string, std::string> Files;
  std::optional<AssetBundleManager> Bundles;
};

TEST_F(BundleTest, FetchesEverythingOnceAndAfterwardsOnlyWhatChanged) {
  uint64_t announced = 0;
  std::map<std::string, uint64_t> received;
  Bundles->OnBundleStarted.Add(this, [&](uint64_t total) { announced = total; });
  // Each call overwrites the last for that name, so the sum below equals the announced total only
  // if the updates report bytes so far, not increments.
  Bundles->OnBundleUpdated.Add(this, [&](const std::string& name, uint64_t bytes) { received[name] = bytes; });
  ASSERT_TRUE(Initialise());
  EXPECT_THAT(Fetched(), ElementsAre("tables", "models/a", "texts"));
  EXPECT_EQ(received["tables"] + received["models/a"] + received["texts"], announced);

  Restart();
  ASSERT_TRUE(Initialise());
  EXPECT_THAT(Fetched(), IsEmpty());
  EXPECT_TRUE(Bundles->LoadAsset("tables", "GameRule.json"));

  // Version 2 keeps tables, changes models/a and drops texts. Only models/a may be fetched,
  // although the address of tables has changed too.
  Bundles->SetPatchAssetBundleListVersion(++List.AssetBundleListVersion);
  EXPECT_TRUE(Bundles->CheckPatchRequired());
  Offer("models/a", Packaged("tables"));
  std::erase_if(List.BundleList, [](const AssetBundleInfo& info) { return info.Name == "texts"; });
  ASSERT_TRUE(Initialise());
  EXPECT_THAT(Fetched(), ElementsAre("models/a"));
  EXPECT_FALSE(Bundles->CheckPatchRequired());
  EXPECT_TRUE(Bundles->LoadAsset("models/a", "GameRule.json"));
  EXPECT_FALSE(Bundles->LoadAssetBundleIncludeDependency("texts"));
}

TEST_F(BundleTest, ADamagedDownloadIsNotKeptAndARetryGoesOnFromIt) {
  ExpectError("models/a is not a valid asset bundle.");
  const std::string sound = Files["models/a"];
  std::string flipped = sound;
  // One flipped bit keeps the length right, so only a check of the content can notice it.
  flipped[40] ^= 1;
  for (const std::string& damaged : {sound.substr(0, sound.size() / 2), sound + "x", flipped}) {
    // Written past Offer on purpose: the list keeps the size and checksum of the sound bytes,
    // which the damaged ones then fail to match.
    Files["models/a"] = damaged;
    EXPECT_FALSE(Initialise());
    // The last request is for models/a, so the run stops there and never asks for texts.
    EXPECT_EQ(Fetched().back(), "models/a");
    EXPECT_FALSE(Bundles->LoadAssetBundleIncludeDependency("models/a"));
  }
  Files["models/a"] = sound;
  EXPECT_TRUE(Initialise());
  // The bundle tables was kept from the first failed run, so the retry starts at models/a.
  EXPECT_THAT(Fetched(), ElementsAre("models/a", "texts"));
}

TEST_F(BundleTest, ADownloadThatStandsStillForTenSecondsFails) {
  // Stalling only begins once the bundles start, so the list still arrives and the time-out
  // measured is that of a bundle.
  Bundles->OnBundleStarted.Add(this, [&] { Web.Stalled = true; });
  Publish();
  const auto task = G::AppTasks().Start(Bundles->ProcessInitAssetBundleFromRemote(kStorage));
  Wait(9.5f);
  EXPECT_TRUE(task.IsRunning());
  Wait(1);
  EXPECT_EQ(task.TakeResult(), false);
}

// A bundle's only limit is the one on a transfer that stands still, and its warning names that.
TEST_F(BundleTest, AFailedDownloadIsWarnedOfWithItsTimeOut) {
  const LogCapture log;
  Publish();
  // Has to follow Publish, which would put the good answer back.
  Web.Serve(Url("models/a"), "gone", 404);
  const auto task = G::AppTasks().Start(Bundles->ProcessInitAssetBundleFromRemote(kStorage));
  StepUntil([&] { return task.IsOver(); });
  EXPECT_EQ(task.TakeResult(), false);
  EXPECT_EQ(log.Count("AssetBundleDownloadOperation Error : Error="), 1);
  EXPECT_TRUE(log.Contains("TimeOutSeconds=10, Elpased="));
  EXPECT_TRUE(log.Contains("AssetBundleName=models/a, ResponseCode=404"));
}

// Each error line becomes a report to the developers, so only a transfer that failed makes one: an answer that is no
// list fails the same, with a warning.
TEST_F(BundleTest, OnlyAListThatDidNotArriveIsAnError) {
  ExpectError("DownloadBundleListOperation Error");
  const std::string list = kStorage + "/windows/bundlelist.json.txt";
  const struct {
    const char* Name;
    HttpResponse Answer;
    bool IsError;
  } cases[] = {
      {"no connection", {.TransportError = "Couldn't connect to server"}, true},
      {"an error page", {.Status = 404, .Body = "<html>Not Found</html>"}, false},
      {"a bad status", {.Status = 500, .Body = ""}, false},
      {"not a list", {.Status = 200, .Body = "{}"}, false},
  };
  for (const auto& [name, answer, isError] : cases) {
    SCOPED_TRACE(name);
    const LogCapture log;
    Publish();
    Web.Answers[list] = answer;
    const auto task = G::AppTasks().Start(Bundles->ProcessInitAssetBundleFromRemote(kStorage));
    StepUntil([&] { return task.IsOver(); });
    EXPECT_EQ(task.TakeResult(), false);
    EXPECT_THAT(Fetched(), IsEmpty());
    // Counts error lines of every wording, so a second error beside the expected one would fail
    // the case too.
    EXPECT_EQ(std::ranges::count_if(log.Lines(), [](const auto& line) { return IsError(line.Type); }), isError ? 1 : 0);
    EXPECT_EQ(log.Count("DownloadBundleListOperation Error"), isError ? 1 : 0);
  }
}

TEST_F(BundleTest, AHostileListIsRefusedBeforeAnythingIsFetched) {
  // In order: no bundles at all, a path that climbs out of the folder, an absolute path, a
  // negative size, a dependency not in the list, and two bundles that depend on each other.
  const std::vector<AssetBundleInfo> hostile[] = {
      {},
      {{.Name = "../escape"}},
      {{.Name = "/tmp/escape"}},
      {{.Name = "a", .Size = -1}},
      {{.Name = "a", .Dependencies = {"stranger"}}},
      {{.Name = "a", .Dependencies = {"b"}}, {.Name = "b", .Dependencies = {"a"}}},
  };
  for (const auto& bundles : hostile) {
    List.BundleList = bundles;
    EXPECT_FALSE(Initialise());
    EXPECT_THAT(Fetched(), IsEmpty());
  }
  EXPECT_TRUE(std::filesystem::is_empty(DataFolder.Path()));
}

// The flag is a parameter taken by value, so the coroutine shares its ownership and the reference
// in the lambda stays valid while it waits.
Task WaitFor(std::shared_ptr<bool> flag) {
  co_await WaitUntil{[&] { return *flag; }};
}

TEST_F(BundleTest, ALargeDownloadWaitsForItsNotice) {
  const auto isClosed = std::make_shared<bool>(false);
  Bundles->ShowDownloadNotice = [&](const std::string&, const std::string&) { return velmor::WaitFor(isClosed); };
  // Only the size in the list grows, to 3 MiB; the file stays small. It belongs to the last
  // bundle, yet the notice holds back the first one as well.
  List.BundleList.back().Size = 3 << 20;
  Publish();
  G::AppTasks().Start(Bundles->ProcessInitAssetBundleFromRemote(kStorage));
  Step(10);
  EXPECT_THAT(Fetched(), IsEmpty());
  *isClosed = true;
  Step();
  EXPECT_THAT(Fetched(), ElementsAre("tables"));
}

TEST_F(BundleTest, WhatHasGoneFromTheCacheIsFetchedOnceWithItsDependencies) {
  List.BundleList.back().Dependencies = {"tables"};
  ASSERT_TRUE(Initialise());
  // Deletes the files behind a manager that has already finished its start-up, so the loads below
  // must download again by themselves.
  std::filesystem::remove_all(DataFolder / "cache");
  Publish();
  // Both loads are under way together. They must share one download of each bundle, with the
  // dependency before the bundle that needs it.
  const Task first = G::AppTasks().Start(Bundles->LoadAssetBundleAsync("texts"));
  const Task second = G::AppTasks().Start(Bundles->LoadAssetBundleAsync("texts"));
  StepUntil([&] { return first.IsOver() && second.IsOver(); });
  EXPECT_THAT(Fetched(), ElementsAre("tables", "texts"));
  EXPECT_TRUE(Bundles->IsLoaded("tables") && Bundles->IsLoaded("texts"));
}

}  // namespace
}  // namespace velmor
