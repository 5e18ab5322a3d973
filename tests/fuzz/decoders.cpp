// Feeds what libFuzzer makes up to every decoder of data from outside: JSON, BSON and protobuf records, change sets,
// zlib streams, cipher text, dates and translated patterns. runner.h tells how an input is read.
#include <memory>

#include "core/crypto/aes_encryptor.h"
#include "core/io/bytes.h"
#include "core/io/compression.h"
#include "core/locale/translation_table.h"
#include "core/records/bson.h"
#include "core/records/protobuf.h"
#include "core/text/format.h"
#include "fuzz/runner.h"
#include "tracking/trackable_container.h"

namespace velmor::fuzz {

// Numbers 2 to 8 have no name, so input can carry values that the enum does not know.
VELMOR_ENUM(Kind, uint8_t, None, Plain, Rare = 9);
VELMOR_FLAGS(Marks, int, None = 0, Red = 1, Blue = 2, Both = Red | Blue);

struct Piece {
  int Count = 0;
  Kind Type{};
  VELMOR_RECORD(Piece);
};

struct Event {
  int Tick = 0;
  virtual ~Event() = default;
  VELMOR_POLYMORPHIC_RECORD(Event);
};

struct Move : Event {
  std::vector<float> Path;
  VELMOR_RECORD(Move, Event);
};

// Gathers many kinds of field in one record for the JSON, BSON and protobuf readers. Events brings
// in subtypes, and Children lets records nest.
struct Sample {
  int64_t Id = 0;
  std::optional<std::string> Name;
  Marks Flags{};
  DateTime When;
  TimeSpan Span;
  Bytes Blob;
  std::vector<Piece> Pieces;
  OrderedMap<Kind, std::string> Labels;
  std::optional<Piece> Spare;
  std::vector<std::shared_ptr<const Event>> Events;
  std::vector<Sample> Children;
  VELMOR_RECORD(Sample);
};

// Target of the change sets, with one tracked record and dictionaries keyed by number, enum and
// text.
struct Account : TrackableContainer<Account> {
  TrackablePoco<Piece> User;
  TrackableDictionary<int, Piece> Pieces;
  TrackableDictionary<Kind, DateTime> Times;
  TrackableDictionary<std::string, int64_t> Named;
  VELMOR_RECORD(Account);
};

VELMOR_FIELDS(Piece, Count, Type);
VELMOR_FIELDS(Event, Tick);
VELMOR_SUBTYPES(Event, (Move, 20));
VELMOR_FIELDS(Move, Path);
VELMOR_FIELDS(Sample, Id, Name, Flags, When, Span, Blob, Pieces, Labels, Spare, Events, Children);
VELMOR_FIELDS(Account, User, Pieces, Times, Named);

namespace {

// Shared by the seed and the decoder, so that an unchanged seed decrypts.
constexpr std::string_view kPassphrase = "fuzz.passphrase";

Sample MakeSample() {
  Sample sample{.Id = -7,
                .Name = "별",
                .Flags = Marks::Both,
                .When = DateTime::FromCalendar(2017, 3, 4, 5, 6, 7, DateTimeKind::Utc),
                .Span = TimeSpan::FromSeconds(90.5),
                .Blob = {1, 2, 255},
                .Pieces = {{3, Kind::Rare}, {}},
                .Labels = {{Kind::Plain, "a"}, {Kind::Rare, "b"}},
                .Spare = Piece{1, Kind::Plain}};
  auto move = std::make_shared<Move>();
  move->Tick = 4;
  move->Path = {0.5f, -2};
  // One of the subtype and one of the base, so that the seed holds both forms.
  sample.Events = {move, std::make_shared<Event>()};
  // The copy is made while Children is still empty, so the seed nests exactly one level deep.
  sample.Children.push_back(sample);
  return sample;
}

Account::TrackerType MakeChanges() {
  Account account;
  // Added before the tracker is set, so it is not recorded itself; the later Set on key 1 then
  // changes an entry that exists, while the Add of key 2 makes a new one.
  account.Pieces.Add(1, {});
  const auto changes = std::make_shared<Account::TrackerType>();
  account.SetTracker(changes);
  account.User.Set(&Piece::Count, 5);
  account.Pieces.Set(1, {2, Kind::Rare});
  account.Pieces.Add(2, {});
  account.Times.Set(Kind::Plain, DateTime::UnixEpoch());
  account.Named.Set("x", -1);
  return *changes;
}

// Members are initialised in the order written: Json must stay above Zlib and Cipher, which are
// made from it.
struct Seeds {
  Bytes Json = ToBytes(JsonHelper::SerializeObject(MakeSample()));
  Bytes Bson = Bson::Serialize(MakeSample());
  Bytes Wire = Protobuf::Serialize(MakeSample());
  Bytes ChangeWire = Protobuf::Serialize(MakeChanges());
  Bytes ChangeJson = ToBytes(JsonHelper::SerializeObject(MakeChanges()));
  Bytes Zlib = Deflate(Json);
  Bytes Cipher = ToBytes(*AesEncryptor::AesEncrypt(AsText(Json), kPassphrase));
  Bytes Date = ToBytes("2017-03-04T05:06:07.1234567+09:00");
  // The indexes 0 to 2 match the three values that Decode passes to Format: a negative integer, a
  // fraction and a date.
  Bytes Pattern = ToBytes("{0:N0} {1,-4:F2} {0:+#;-#;0} {{ {2:yyyy-MM-dd tt} {1:P0}");
  Bytes Table = ToBytes("@Key\t{0}\\n\r\nkey~1\ttext\tmore\n");
};

template <class T>
void ReadJson(const Bytes& data) {
  static_cast<void>(JsonHelper::DeserializeObject<T>(AsText(data)));
}

template <class T>
void ReadWire(const Bytes& data) {
  static_cast<void>(Protobuf::Deserialize<T>(data));
}

// Case n must read the format of entry n in SeedFor, so a new decoder needs a place in both and a
// larger modulus in both. A choice of 13 gives 3, the protobuf change set.
void Decode(uint8_t choice, const Bytes& data) {
  switch (choice % 10) {
    case 0:
      return ReadJson<Sample>(data);
    case 1:
      return static_cast<void>(Bson::Deserialize<Sample>(data));
    case 2:
      ReadWire<Sample>(data);
      return ReadWire<std::unique_ptr<Event>>(data);
    case 3: {
      // A new account for each input, so that nothing carries over from the one before.
      Account account;
      Protobuf::Deserialize<Account::TrackerType>(data).ApplyTo(account);
      return;
    }
    case 4: {
      Account account;
      JsonHelper::DeserializeObject<Account::TrackerType>(AsText(data)).ApplyTo(account);
      return;
    }
    case 5:
      return static_cast<void>(Inflate(data));
    case 6:
      return static_cast<void>(AesEncryptor::AesDecryptOrThrow(AsText(data), kPassphrase));
    case 7:
      static_cast<void>(DateTime::ParseIso(AsText(data)));
      return static_cast<void>(TimeSpan::Parse(AsText(data)));
    case 8:
      // A translator's mistake must never throw.
      return static_cast<void>(Format(AsText(data), -1234567, 0.256f, DateTime::UnixEpoch()));
    default:
      return TranslationTable().LoadTableFromText(AsText(data));
  }
}

const Bytes& SeedFor(uint8_t choice) {
  // Built once, on the first call, and kept, since the references returned must stay valid.
  static const Seeds seeds;
  const Bytes* all[] = {&seeds.Json, &seeds.Bson,   &seeds.Wire, &seeds.ChangeWire, &seeds.ChangeJson,
                        &seeds.Zlib, &seeds.Cipher, &seeds.Date, &seeds.Pattern,    &seeds.Table};
  return *all[choice % 10];
}

}  // namespace
}  // namespace velmor::fuzz

// libFuzzer calls this for each input; Run is given the choice of seeds and the decoder as
// functions.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velmor::fuzz::Run(data, size, velmor::fuzz::SeedFor, velmor::fuzz::Decode);
}
