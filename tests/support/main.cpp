#include <gtest/gtest.h>

#include "support/core/log_capture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Each window loads the graphics driver and each closed one unloads it, losing what the driver keeps for good. The
// leak checker would blame a nameless library for that at the end of every test program that draws, so under the
// sanitizers nothing is unloaded.
extern "C" int dlclose(void*) { return 0; }
#endif
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  velmor::InstallLogCheck();
  return RUN_ALL_TESTS();
}
