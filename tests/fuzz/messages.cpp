// Feeds what libFuzzer makes up to the readers of message bodies, and to what the biggest of them carry: the player's
// and the guild's snapshots, and the change sets that are applied to them. runner.h tells how an input is read.
#include <iterator>

#include "core/records/protobuf.h"
#include "fuzz/runner.h"
#include "model/player_state.h"
#include "protocol/any_message.h"
#include "protocol/catalogue.h"
#include "protocol/messages/dyn_data.h"
#include "support/model/test_user.h"

namespace velmor::fuzz {
namespace {

// A body is preceded by two bytes that pick its class from the catalogue.
Bytes MakeBody() {
  const auto& types = MessageCatalogue().Types();
  const auto found =
      std::ranges::find(types, &PrGetDynData::kRecordType, [](const auto& entry) { return entry.second; });
  const auto index = static_cast<uint16_t>(std::distance(types.begin(), found));
  Bytes body{static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8)};
  AnyMessage(PrGetDynData{.DataId = DynDataId::Festival, .Hash = 9, .Data = {1, 2, 3}}).Encode(body);
  return body;
}

// The sample account, signed in once for the whole run; each input starts from a copy.
struct World {
  TestData Data;
  std::optional<TestUser> Player;
  TrackableUserContext User;
  TrackableGuildContext Guild;

  World() {
    AddSampleTables(Data);
    Player.emplace();
    User = **Player;
    User.SetTracker(nullptr);
    Guild.Guild.Set(&GuildData::GuildId, 77);
    Guild.Members.Add(1001, {1001, 2, 30});
  }
};

World& TheWorld() {
  static World world;
  return world;
}

template <class Context>
Bytes MakeChanges(const Context& start, void (*change)(Context&)) {
  Context context = start;
  const auto tracker = std::make_shared<typename Context::TrackerType>();
  context.SetTracker(tracker);
  change(context);
  return Protobuf::Serialize(*tracker);
}

struct Seeds {
  Bytes Body = MakeBody();
  Bytes User = Protobuf::Serialize(TheWorld().User);
  Bytes UserChanges = MakeChanges<TrackableUserContext>(TheWorld().User, [](TrackableUserContext& uc) {
    uc.User.Set(&UserData::Gold, 500);
    uc.Teams.Remove(uc.Teams.begin()->first);
  });
  Bytes Guild = Protobuf::Serialize(TheWorld().Guild);
  Bytes GuildChanges = MakeChanges<TrackableGuildContext>(TheWorld().Guild, [](TrackableGuildContext& gc) {
    gc.Guild.Set(&GuildData::GuildId, 78);
    gc.Members.Add(1002, {1002, 1, 0});
  });
};

const Bytes& SeedFor(uint8_t choice) {
  static const Seeds seeds;
  const Bytes* all[] = {&seeds.Body, &seeds.User, &seeds.UserChanges, &seeds.Guild, &seeds.GuildChanges};
  return *all[choice % 5];
}

void Decode(uint8_t choice, const Bytes& input) {
  World& world = TheWorld();
  PlayerState player;
  player.SetUser(world.User);
  player.Guild() = world.Guild;
  switch (choice % 5) {
    case 0: {
      if (input.size() < 2) return;
      const auto& types = MessageCatalogue().Types();
      auto type = types.begin();
      std::advance(type, (input[0] | input[1] << 8) % types.size());
      return static_cast<void>(AnyMessage::Decode(*type->second, ByteView(input).subspan(2)));
    }
    case 1:
      return player.ApplyUserContextSnapshot(input);
    case 2:
      return static_cast<void>(player.ApplyUserChange(input));
    case 3:
      return player.ApplyGuildContextSnapshot(input);
    default:
      return static_cast<void>(player.ApplyGuildChange(input));
  }
}

}  // namespace
}  // namespace velmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velmor::fuzz::Run(data, size, velmor::fuzz::SeedFor, velmor::fuzz::Decode);
}
