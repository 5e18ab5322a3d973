#include <gtest/gtest.h>

#include "support/core/log_capture.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  velmor::InstallLogCheck();
  return RUN_ALL_TESTS();
}
