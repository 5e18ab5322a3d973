/*
 * Splits endpoint text into address and port, then turns the pair into a numeric address that a
 * socket can use. The two steps fail differently: malformed port text throws, while an address or
 * port number that cannot be used is logged and gives nothing. The address passes through the
 * resolver on the way, which lets the network replace an IPv4 address with an IPv6 one.
 */
#include "net/transport/end_point.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "core/log.h"
#include "core/text/strings.h"

namespace velmor {
namespace {

constexpr Logger kLog("G");

// The resolver answers for a numeric address without asking anybody, so this does not block.
asio::ip::address GetIPv6CompatibleAddress(const asio::ip::address& address) {
  asio::io_context io;
  asio::error_code error;
  const auto entries = asio::ip::tcp::resolver(io).resolve(address.to_string(), "", error);
  const auto isV4 = [](const auto& entry) { return entry.endpoint().address().is_v4(); };
  // One IPv4 entry is enough to keep the address as given, and so is a failed or empty lookup.
  if (error || entries.empty() || std::any_of(entries.begin(), entries.end(), isV4)) return address;
  kLog.Debug("Inside IPv6-Only network");
  return entries.begin()->endpoint().address();
}

std::string WithoutBrackets(const std::string& address) {
  return address.starts_with('[') && address.ends_with(']') ? address.substr(1, address.size() - 2) : address;
}

}  // namespace

EndPointHelper::AddressPort EndPointHelper::ParseEndPoint(std::string_view endPoint) {
  // The last colon, because an IPv6 address has colons of its own: "[::1]:80" gives "[::1]" and
  // 80. The brackets stay on until GetIPEndPoint removes them.
  const size_t colon = endPoint.rfind(':');
  if (colon == std::string_view::npos) return {std::string(endPoint)};
  const std::string_view digits = endPoint.substr(colon + 1);
  const auto port = ParseNumber<int>(digits);
  // The second test refuses a sign that a number parser may accept. A port such as 70000 passes
  // here and is refused by GetIPEndPoint.
  if (!port || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    throw std::invalid_argument("Invalid port");
  }
  return {std::string(endPoint.substr(0, colon)), *port};
}

std::optional<IPEndPoint> ServerEndPointDataHelper::GetIPEndPoint(const EndPointHelper::AddressPort& addressPort) {
  asio::error_code error;
  const asio::ip::address address = asio::ip::make_address(WithoutBrackets(addressPort.Address), error);
  if (error || !std::in_range<uint16_t>(addressPort.Port)) {
    kLog.Info("ServerEndPointData.ResolveIPEndPoint(Address={0}) got exception. {1}", addressPort.Address,
              error ? error.message() : "The port is out of range.");
    return std::nullopt;
  }
  return IPEndPoint{GetIPv6CompatibleAddress(address).to_string(), static_cast<uint16_t>(addressPort.Port)};
}

}  // namespace velmor
