// The names that the server gives its chat channels: a letter for the kind, then the number after the last colon.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/locale/language_code.h"

namespace velmor::ChatExtensions {

std::string GetNormalChannelName(int64_t channelNo, LanguageCode languageCode);
std::string GetPrivateChannelName(int64_t channelNo);
std::string GetGuildChannelName(int64_t channelNo);

inline bool IsNormalChannel(std::string_view channelName) { return channelName.starts_with("N:"); }
inline bool IsPrivateChannel(std::string_view channelName) { return channelName.starts_with("P:"); }
inline bool IsGuildChannel(std::string_view channelName) { return channelName.starts_with("G:"); }

// -1 when the name does not end in a number.
int64_t GetChannelNumber(std::string_view channelName);

}  // namespace velmor::ChatExtensions
