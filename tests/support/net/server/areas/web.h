#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/records/json.h"
#include "support/core/content_folders.h"

namespace velmor::server {

// What the server's web side says and holds: `server.State<WebState>()`.
struct WebState {
  // Laid over the configuration and over the list of game services: "result", "reason", "appversionmin" and so on.
  Json::Object ConfigOverrides;
  Json::Object ConnectionInfoOverrides;
  // Holds a folder for each platform.
  std::filesystem::path BundleFolder = PackedContentFolder() / "bundles";
  // By their path below the replay address, and below the resource address.
  std::map<std::string, std::string> Replays;
  std::map<std::string, std::string> Resources;
  std::vector<std::string> ErrorReports;
  int SignUpCount = 0;
};

}  // namespace velmor::server
