/*
 * Checks that the country is given in upper case, and as "None" without a device or when the
 * device's is empty.
 */
#include "engine/system/system_utility.h"

#include <gtest/gtest.h>

#include "support/engine/fake_device.h"

namespace velmor {
namespace {

TEST(SystemUtility, TheCountryIsUpperCaseOrNone) {
  EXPECT_EQ(SystemUtility::GetCountry(), "None");
  FakeDevice device;
  device.Info.Country = "kr";
  EXPECT_EQ(SystemUtility::GetCountry(), "KR");
  device.Info.Country = "";
  EXPECT_EQ(SystemUtility::GetCountry(), "None");
}

}  // namespace
}  // namespace velmor
