// The machine the game runs on, and the little the game asks of its desktop. It is an interface so that a test can be
// in any country and never opens a browser.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/service.h"

namespace velmor {

struct DeviceInfo {
  std::string Model;
  std::string OperatingSystem;
  std::string Processor;
  std::string Graphics;
  // Its English name, such as "Korean".
  std::string Language;
  // Two capital letters, or empty when the system does not say.
  std::string Country;
};

class Device {
 public:
  DeviceInfo Info;

  virtual ~Device() = default;

  // Shows the page in the player's browser. Anything but an http or https address is logged and refused.
  bool OpenLink(std::string_view url);

  virtual bool IsNetworkReachable() const = 0;

  // Holds the screen saver off, or leaves it to the system.
  virtual void KeepScreenAwake(bool awake) = 0;

 protected:
  virtual bool ShowInBrowser(const std::string& url) = 0;
};

// `graphics` is what the window's GraphicsName() gives.
std::unique_ptr<Device> MakeDesktopDevice(std::string graphics);

namespace G {
inline velmor::Device& Device() { return Installed<velmor::Device>::Get(); }
}  // namespace G

}  // namespace velmor
