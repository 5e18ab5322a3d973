// What the login request and the device report say about the machine, in the form the server expects. Several of their
// fields are for phones, and this client always leaves them empty.
#pragma once

#include <cstdint>
#include <string>

namespace velmor {

namespace SystemUtility {

// The country code in upper case, or "None" when the system names none. A desktop has no mobile network to ask first.
std::string GetCountry();
constexpr int16_t GetUtcOffsetMinute() { return 0; }

}  // namespace SystemUtility

namespace DeviceUtility {

inline std::string GetPhoneNumber() { return {}; }
inline std::string GetPushToken() { return {}; }
inline std::string GetAdvertisingId() { return {}; }

}  // namespace DeviceUtility
}  // namespace velmor
