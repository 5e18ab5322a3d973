// From the address text of a game service to something that a socket can connect to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// A numeric IPv4 or IPv6 address, without brackets.
struct IPEndPoint {
  std::string Address;
  uint16_t Port = 0;
  bool operator==(const IPEndPoint&) const = default;
};

namespace EndPointHelper {

struct AddressPort {
  std::string Address;
  int Port = 0;
};

// Splits at the last colon; without one the port is 0. Throws std::invalid_argument unless the port is plain digits.
AddressPort ParseEndPoint(std::string_view endPoint);

}  // namespace EndPointHelper

namespace ServerEndPointDataHelper {

// Logs and gives nothing for a host name or a port out of range. On a network without IPv4, an IPv4 address comes back
// as the IPv6 address that stands for it there.
std::optional<IPEndPoint> GetIPEndPoint(const EndPointHelper::AddressPort& addressPort);

}  // namespace ServerEndPointDataHelper
}  // namespace velmor
