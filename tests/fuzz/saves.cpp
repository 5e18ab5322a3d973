// Feeds what libFuzzer makes up to the readers of the save: the settings file as the game finds it in its data folder,
// and the offline player kept in it. runner.h tells how an input is read.
#include "core/io/file.h"
#include "engine/system/preferences.h"
#include "fuzz/runner.h"
#include "net/caches/own_digests.h"
#include "net/offline/offline_helper.h"
#include "support/core/temp_folder.h"
#include "support/model/test_user.h"

namespace velmor::fuzz {
namespace {

struct World {
  TestData Data;
  std::optional<TestUser> Player;
  TempFolder Folder;

  World() {
    AddSampleTables(Data);
    Player.emplace();
  }
};

World& TheWorld() {
  static World world;
  return world;
}

const Bytes& SeedFor(uint8_t choice) {
  static const Bytes player = ToBytes(OfflineHelper::SaveToJson(**TheWorld().Player));
  static const Bytes settings = ToBytes(R"({"LastOfflineUserName": "별", "Rate": -30, "Volume": 0.5,
      "Damaged": null, "UserData:_x": "{\"User\": {\"Gold\": 5}}"})");
  return choice % 2 == 0 ? settings : player;
}

void Decode(uint8_t choice, const Bytes& input) {
  World& world = TheWorld();
  if (choice % 2 == 1) {
    const TrackableUserContext uc = OfflineHelper::LoadFromJson(AsText(input));
    static_cast<void>(MakeUserMainTeam(0, uc));
    return;
  }
  // Whatever the file holds, the game starts with what it can read of it. Written without waiting for the disk, which
  // would be most of the time of a run.
  const std::filesystem::path file = world.Folder / "preferences.json";
  std::filesystem::remove_all(world.Folder.Path());
  WriteFileAtomically(file, input, FileAccess::Public);
  const Preferences preferences(file);
  static_cast<void>(preferences.GetString("LastOfflineUserName"));
}

}  // namespace
}  // namespace velmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velmor::fuzz::Run(data, size, velmor::fuzz::SeedFor, velmor::fuzz::Decode);
}
