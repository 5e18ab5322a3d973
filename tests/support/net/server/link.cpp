/*
 * Carries packets over non-blocking TCP sockets for a caller that polls. `Receive` gathers bytes
 * until the serializer can make a packet of them; `Send` serializes at once and queues the bytes
 * with a due time, and `Flush` writes what is due. A null `_socket` is the closed state, which
 * `Cut` brings about.
 */
#include "support/net/server/link.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "core/log.h"
#include "core/time/time_source.h"

namespace velmor::server {
namespace {

constexpr Logger kLog("TestServer");
constexpr size_t kReadSize = size_t{64} * 1024;

}  // namespace

struct Link::Socket {
  asio::ip::tcp::socket Stream;
};

Link::Link(std::unique_ptr<Socket> socket) : _socket(std::move(socket)) {}
// Defined here because destroying the `unique_ptr` needs the complete `Socket`.
Link::~Link() = default;

// Destroying the socket closes it. Bytes already in `_received` stay, so `Receive` can still give
// the packets that came before the cut.
void Link::Cut() { _socket = nullptr; }

void Link::Read() {
  if (!IsOpen()) return;
  std::array<uint8_t, kReadSize> buffer;
  asio::error_code error;
  const size_t count = _socket->Stream.read_some(asio::buffer(buffer), error);
  if (error == asio::error::would_block) return;

  // With a limit of 10 and 30 bytes read, 10 are kept, 20 are dropped and the link is cut. A limit
  // of 0 takes effect at the next read that does not block.
  const size_t taken = std::min(count, CutAfterReceiving.value_or(count));
  _received.insert(_received.end(), buffer.begin(), buffer.begin() + taken);
  if (CutAfterReceiving) *CutAfterReceiving -= taken;
  if (error || CutAfterReceiving == 0) Cut();
}

std::optional<Packet> Link::Receive() {
  Read();
  try {
    std::span<uint8_t> unread = _received;
    std::optional<Packet> packet = Serializer.Deserialize(unread);
    // What the serializer left in `unread` stays for the next call: with 60 of 100 bytes left, the
    // first 40 go.
    _received.erase(_received.begin(), _received.end() - std::ssize(unread));
    return packet;
  } catch (const SerializationError& error) {
    kLog.Error("A client has sent a faulty packet: {}", error.what());
    // Without this the next call would meet the same faulty bytes, since a cut does not empty the
    // buffer.
    _received.clear();
    Cut();
    return std::nullopt;
  }
}

void Link::Send(const Packet& packet, double delaySeconds) {
  Bytes bytes;
  Serializer.Serialize(packet, bytes);
  SendRaw(std::move(bytes), delaySeconds);
}

void Link::SendRaw(Bytes bytes, double delaySeconds) {
  _outgoing.push_back({std::move(bytes), G::TimeSource().RealTime() + delaySeconds});
}

void Link::Flush() {
  size_t allowance = MaxBytesPerPoll;
  // Looks at the front's due time alone, so a packet without delay waits behind one that is
  // delayed by two seconds.
  while (IsOpen() && allowance > 0 && !_outgoing.empty() && _outgoing.front().DueTime <= G::TimeSource().RealTime()) {
    Bytes& data = _outgoing.front().Data;
    asio::error_code error;
    const size_t count =
        _socket->Stream.write_some(asio::buffer(data, std::min(allowance, CutAfterSending.value_or(allowance))), error);
    if (error == asio::error::would_block) return;

    allowance -= count;
    data.erase(data.begin(), data.begin() + static_cast<ptrdiff_t>(count));
    if (data.empty()) _outgoing.pop_front();
    if (CutAfterSending) *CutAfterSending -= count;
    if (error || CutAfterSending == 0) Cut();
  }
  // Waits for the queue to empty, so a last message such as a kick still goes out.
  if (_isClosing && _outgoing.empty()) Cut();
}

struct Listener::Acceptor {
  // Declared before `Socket`, which is built on it and must be destroyed first.
  asio::io_context Io;
  asio::ip::tcp::acceptor Socket;

  explicit Acceptor(uint16_t port) : Socket(Io, {asio::ip::address_v4::loopback(), port}) { Socket.non_blocking(true); }
};

Listener::Listener(uint16_t port) : _acceptor(std::make_unique<Acceptor>(port)) {}
Listener::~Listener() = default;

uint16_t Listener::Port() const { return _acceptor->Socket.local_endpoint().port(); }

std::unique_ptr<Link> Listener::Accept() {
  asio::error_code error;
  // With nobody waiting this fails with would_block instead of waiting, and the caller gets null.
  asio::ip::tcp::socket stream = _acceptor->Socket.accept(error);
  // Each of these returns the error that it also leaves in `error`, which is what the line below reads.
  if (!error) stream.non_blocking(true, error);                         // NOLINT(bugprone-unused-return-value)
  if (!error) stream.set_option(asio::ip::tcp::no_delay(true), error);  // NOLINT(bugprone-unused-return-value)
  return error ? nullptr : std::make_unique<Link>(std::make_unique<Link::Socket>(std::move(stream)));
}

}  // namespace velmor::server
