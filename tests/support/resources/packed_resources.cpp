#include "support/resources/packed_resources.h"

#include "resources/data_files.h"

namespace velmor {

PackedResources::PackedResources(TestEngine& engine) {
  engine.Assets.Fallback = &_content;
  G::AssetBundleManager().LoadingType = AssetBundleLoadingType::FromLocal;
  if (!G::AssetBundleManager().InitAssetBundleFromLocal() || !DataFiles::LoadClientOnlyTables()) {
    throw std::runtime_error("The packed content cannot be loaded.");
  }
}

// The nodes go while the services that their hooks use still exist.
PackedResources::~PackedResources() { G::Engine().Shutdown(); }

}  // namespace velmor
