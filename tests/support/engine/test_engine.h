// An engine for tests: it draws nothing unless asked to, reads its content from memory, and moves only when stepped.
// Derive a fixture from `EngineTest`, or hold a `TestEngine` next to whatever else the test installs.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/asset_source.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "support/core/log_capture.h"
#include "support/engine/driver.h"
#include "support/engine/fake_device.h"
#include "support/engine/fake_http.h"

namespace velmor {

class MemoryAssets : public AssetSource {
 public:
  std::map<std::string, std::string, std::less<>> Files;
  // Asked for whatever is not in `Files`.
  AssetSource* Fallback = nullptr;

  std::optional<std::string> Read(std::string_view file) override;
};

class TestEngine : public Driver {
 public:
  MemoryAssets Assets;

  explicit TestEngine(DisplayMode mode = DisplayMode::None);

  // Instantiates a template given as text. Its file is "Test<n>.xml", counting from 1.
  Node& Build(std::string xml, Node* parent = nullptr);

 private:
  Engine _engine;
  int _builtCount = 0;

 public:
  // Declared after the engine, so that they stand in for its network and its desktop.
  FakeHttp Web;
  FakeDevice Machine;
};

class EngineTest : public testing::Test, public TestEngine {
 public:
  using TestEngine::TestEngine;

 protected:
  // The nodes go while the fixture's members, which their hooks may use, still exist.
  void TearDown() override { G::Engine().Shutdown(); }
};

}  // namespace velmor
