// A machine that is the same wherever the tests run, and opens no browser. While it lives it is what G::Device() gives.
#pragma once

#include <string>
#include <vector>

#include "engine/system/device.h"

namespace velmor {

class FakeDevice : public Device {
 public:
  std::vector<std::string> OpenedLinks;
  bool NetworkReachable = true;
  bool ScreenKeptAwake = false;

  FakeDevice() { Info = {"Test PC", "Test Linux", "Test processor", "Test graphics", "English", "US"}; }

  bool IsNetworkReachable() const override { return NetworkReachable; }
  void KeepScreenAwake(bool awake) override { ScreenKeptAwake = awake; }

 private:
  bool ShowInBrowser(const std::string& url) override {
    OpenedLinks.push_back(url);
    return true;
  }

  Installed<Device> _installed{*this};
};

}  // namespace velmor
