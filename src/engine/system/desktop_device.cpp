/*
 * Describes a Linux desktop from its system files, uname and locale variables, once when the
 * device is made, and leaves links and the screen saver to SDL. What cannot be read falls back to
 * something plainer.
 */
#include <SDL.h>
#include <ifaddrs.h>
#include <linux/if.h>
#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <fstream>

#include "engine/system/device.h"

namespace velmor {
namespace {

// What follows `key` on the first line that starts with it, without separators and quotes.
std::string ReadValue(const char* path, std::string_view key, std::string_view fallback) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // The search starts past the key, so a line shorter than that gives npos. In PRETTY_NAME="Arch
    // Linux" the key ends at 11, the value starts at 13, and 10 characters are kept. An empty key
    // accepts the first line that has a value.
    const std::size_t first = line.find_first_not_of(" \t:=\"", key.size());
    if (!line.starts_with(key) || first == std::string::npos) continue;
    return line.substr(first, line.find_last_not_of(" \"") + 1 - first);
  }
  return std::string(fallback);
}

icu::Locale SystemLocale() {
  // The order in which POSIX lets them override each other; an empty one counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string setting = value;
    // ko_KR.UTF-8 becomes ko_KR, which ICU splits into Korean and KR; C.UTF-8 becomes C, and so
    // plain English without a country.
    const std::string name = setting.substr(0, setting.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? "en" : name.c_str();
  }
  return "en";
}

DeviceInfo Describe(std::string graphics) {
  utsname kernel{};
  uname(&kernel);
  const icu::Locale locale = SystemLocale();
  DeviceInfo info{
      .Model = ReadValue("/sys/class/dmi/id/product_name", "", "PC"),
      .OperatingSystem = ReadValue("/etc/os-release", "PRETTY_NAME", kernel.sysname) + " / " + kernel.release,
      .Processor = ReadValue("/proc/cpuinfo", "model name", kernel.machine),
      .Graphics = std::move(graphics),
      .Country = locale.getCountry(),
  };
  icu::UnicodeString language;
  locale.getDisplayLanguage(icu::Locale("en"), language).toUTF8String(info.Language);
  return info;
}

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(std::string graphics) { Info = Describe(std::move(graphics)); }

  // Loopback counts, since the server may well run on this machine.
  bool IsNetworkReachable() const override {
    ifaddrs* interfaces = nullptr;
    // When the interfaces cannot be listed, the network is taken to be there.
    if (getifaddrs(&interfaces) != 0) return true;
    bool running = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
      running |= (entry->ifa_flags & IFF_RUNNING) != 0;
    freeifaddrs(interfaces);
    return running;
  }

  void KeepScreenAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

 protected:
  // SDL hands the address to xdg-open as one argument; no shell sees it.
  bool ShowInBrowser(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

}  // namespace

std::unique_ptr<Device> MakeDesktopDevice(std::string graphics) {
  return std::make_unique<DesktopDevice>(std::move(graphics));
}

}  // namespace velmor
