#pragma once

#include <filesystem>

#include "core/io/file.h"
#include "engine/system/bitmap.h"
#include "protocol/messages/guild.h"
#include "support/launcher/online_game_test.h"

namespace velmor {

// Taps through a chest's opening, and closes it.
inline void RevealChest(Driver& driver) {
  constexpr int kMostTaps = 60;
  constexpr Vec2 kEmptySpot{60, 300};
  driver.WaitFor("CurrentSlot/GoodsSlot");
  for (int i = 0; i < kMostTaps && !driver.Sees("OpenChestDialog/CloseButton"); ++i) driver.TapAt(kEmptySpot);
  driver.WaitAndTap("OpenChestDialog/CloseButton");
  driver.WaitUntilGone("OpenChestDialog");
}

// The home page asks for the day's donation cards a second after it shows; a tap while that request goes out can be
// lost, so the online tests wait until it has come back.
inline void SettleHome(OnlineGameTest& game) {
  game.StepUntil([&] { return !game.Server.ReceivedOf<PqGainDonationCard>().empty(); });
  game.Wait(0.5f);
}

// A plain picture of that size, as a PNG file's bytes.
inline std::string MakePng(const std::filesystem::path& folder, int width, int height) {
  Bitmap bitmap{.Size = {width, height}};
  bitmap.Pixels.assign(static_cast<size_t>(width) * height * 4, 0xc0);
  const auto path = folder / "picture.png";
  bitmap.SavePng(path);
  return ReadFileText(path).value();
}

}  // namespace velmor
