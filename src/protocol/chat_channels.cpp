/*
 * Composes channel names and reads the number back out of them; the prefixes must match the
 * `Is...Channel` tests in the header.
 */
#include "protocol/chat_channels.h"

#include <fmt/format.h>

#include "core/text/strings.h"

namespace velmor::ChatExtensions {

std::string GetNormalChannelName(int64_t channelNo, LanguageCode languageCode) {
  return fmt::format("N:{}:{}", EnumName(languageCode), channelNo);
}

std::string GetPrivateChannelName(int64_t channelNo) { return fmt::format("P:{}", channelNo); }

std::string GetGuildChannelName(int64_t channelNo) { return fmt::format("G:{}", channelNo); }

int64_t GetChannelNumber(std::string_view channelName) {
  // The last part is the number whatever the kind: "G:42" gives 42, and "G:abc" gives -1.
  return ParseNumber<int64_t>(Split(channelName, ':').back()).value_or(-1);
}

}  // namespace velmor::ChatExtensions
