#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records/record.h"
#include "data/enums/user_tutorial.h"
#include "data/goods/goods.h"

// Cheats and tools. Only a development server honours them.
namespace velmor {

struct PqDevGainGoods {
  velmor::Goods Goods;
  VELMOR_RECORD(PqDevGainGoods);
};

struct PqDevGainExp {
  int Amount = 0;
  VELMOR_RECORD(PqDevGainExp);
};

struct PqDevIncreaseRating {
  int16_t Amount = 0;
  VELMOR_RECORD(PqDevIncreaseRating);
};

struct PqDevGainChest {
  int SlotId = 0;
  VELMOR_RECORD(PqDevGainChest);
};

struct PqDevGainHonorChestPoint {
  VELMOR_RECORD(PqDevGainHonorChestPoint);
};

struct PqDevGainFreeChestCount {
  VELMOR_RECORD(PqDevGainFreeChestCount);
};

struct PqDevGainAllItems {
  VELMOR_RECORD(PqDevGainAllItems);
};

struct PqDevProgressTutorial {
  UserTutorial Tutorial{};
  VELMOR_RECORD(PqDevProgressTutorial);
};

struct PqDevUploadUserChange {
  std::optional<Bytes> UserContextChange;
  VELMOR_RECORD(PqDevUploadUserChange);
};

struct PrDevGetUserContext {
  std::optional<Bytes> UserContext;
  VELMOR_RECORD(PrDevGetUserContext);
};

struct PqDevGetUserContext {
  using Reply = PrDevGetUserContext;
  VELMOR_RECORD(PqDevGetUserContext);
};

struct PqDevLoginByUid {
  int Uid = 0;
  VELMOR_RECORD(PqDevLoginByUid);
};

struct PqDevLoginByTag {
  std::optional<std::string> Tag;
  VELMOR_RECORD(PqDevLoginByTag);
};

struct PqDevTestButtonClick {
  VELMOR_RECORD(PqDevTestButtonClick);
};

}  // namespace velmor
