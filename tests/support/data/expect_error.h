#pragma once

#include <gmock/gmock.h>

#include <exception>

// The expression throws, and the exception's text contains `fragment`.
#define EXPECT_ERROR(expression, fragment) \
  EXPECT_THAT([&] { (void)(expression); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(fragment)))
