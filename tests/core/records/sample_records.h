// Records that use every form of declaration, shared by the tests of the codecs.
#pragma once

#include "core/records/record.h"

namespace velmor::sample {

// The enum table reads the alias as a copy of the first name, which it is.
// NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
VELMOR_ENUM(Metal, uint8_t, None, Gold, Silver, Tin = 100, Pewter = Tin);
VELMOR_ENUM(Os, int, Android = 1, Ios, Broken = -3);
VELMOR_FLAGS(Side, int, None = 0, Ally = 1, Enemy = 1 << 1, Neutral = 4, Both = Ally | Enemy);

struct Coin {
  Metal Type{};
  int Value = 0;
  VELMOR_RECORD(Coin);
};

struct Scalars {
  int Int = 0;
  int16_t Short = 0;
  uint8_t Byte = 0;
  int64_t Long = 0;
  bool Flag = false;
  float Real = 0;
  Metal Kind{};
  Os System{};
  Side Sides{};
  std::optional<std::string> Text;
  std::optional<Bytes> Blob;
  TimeSpan Span;
  uint64_t Huge = 0;
  double Precise = 0;
  int Progress = 0;
  VELMOR_RECORD(Scalars);
};

struct Stamp {
  DateTime Time;
  VELMOR_RECORD(Stamp);
};

struct Tree {
  std::vector<int> Numbers;
  std::optional<Coin> Price;
  std::vector<Tree> Children;
  OrderedMap<Metal, uint8_t> Counts;
  std::optional<OrderedMap<int, Coin>> Purse;
  std::vector<std::string> Names;
  VELMOR_RECORD(Tree);
};

struct Command {
  int Tick = 0;
  virtual ~Command() = default;
  VELMOR_POLYMORPHIC_RECORD(Command);
};

struct Move : Command {
  int Lane = 0;
  Coin Cost;
  VELMOR_RECORD(Move, Command);
};

struct Batch : Command {
  std::vector<std::shared_ptr<const Command>> Commands;
  VELMOR_RECORD(Batch, Command);
};

struct Unlisted : Command {
  VELMOR_RECORD(Unlisted, Command);
};

struct Row {
  int Id = 0;
  VELMOR_RECORD(Row);
};

struct Tuning : Row {
  VELMOR_NESTED_ENUM(Pace, int, Slow, Fast);
  VELMOR_NESTED_FLAGS(Marks, int64_t, Low = 1, High = 1LL << 40);

  int Constructed = 5;
  int Declared = 5;
  int Cache = 0;
  std::string Title;
  Pace Speed{};
  std::array<float, 2> Range{};
  std::unique_ptr<Command> Opening;
  std::unique_ptr<Move> Retreat;
  Json Extra;
  VELMOR_RECORD(Tuning, Row);
};

// Values with nothing left at its default.
Scalars FullScalars();
Tree FullTree();

// Calls `read` with each byte of `data` damaged in several ways. It may throw SerializationError and nothing else.
void ForEachDamaged(const Bytes& data, void (*read)(const Bytes&));

}  // namespace velmor::sample
