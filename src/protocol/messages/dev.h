#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/enums/user_tutorial.h"
#include "data/goods/goods.h"
#include "protocol/message_base.h"

// Cheats and tools. Only a development server honours them.
namespace velmor {

struct PqDevGainGoods {
  velmor::Goods Goods;
  VELMOR_MESSAGE(PqDevGainGoods);
};

struct PqDevGainExp {
  int Amount = 0;
  VELMOR_MESSAGE(PqDevGainExp);
};

struct PqDevIncreaseRating {
  int16_t Amount = 0;
  VELMOR_MESSAGE(PqDevIncreaseRating);
};

struct PqDevGainChest {
  int SlotId = 0;
  VELMOR_MESSAGE(PqDevGainChest);
};

struct PqDevGainHonorChestPoint {
  VELMOR_MESSAGE(PqDevGainHonorChestPoint);
};

struct PqDevGainFreeChestCount {
  VELMOR_MESSAGE(PqDevGainFreeChestCount);
};

struct PqDevGainAllItems {
  VELMOR_MESSAGE(PqDevGainAllItems);
};

struct PqDevProgressTutorial {
  UserTutorial Tutorial{};
  VELMOR_MESSAGE(PqDevProgressTutorial);
};

struct PqDevUploadUserChange {
  std::optional<Bytes> UserContextChange;
  VELMOR_MESSAGE(PqDevUploadUserChange);
};

struct PrDevGetUserContext {
  std::optional<Bytes> UserContext;
  VELMOR_MESSAGE(PrDevGetUserContext);
};

struct PqDevGetUserContext {
  using Reply = PrDevGetUserContext;
  VELMOR_MESSAGE(PqDevGetUserContext);
};

struct PqDevLoginByUid {
  int Uid = 0;
  VELMOR_MESSAGE(PqDevLoginByUid);
};

struct PqDevLoginByTag {
  std::optional<std::string> Tag;
  VELMOR_MESSAGE(PqDevLoginByTag);
};

struct PqDevTestButtonClick {
  VELMOR_MESSAGE(PqDevTestButtonClick);
};

}  // namespace velmor
