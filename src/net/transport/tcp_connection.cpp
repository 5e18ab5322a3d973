/*
 * Runs a non-blocking TCP connection that its owner drives by calling Poll. While connecting, Poll
 * runs the pending connect; once connected, it first writes queued bytes and then reads into a
 * fixed buffer, from which Receive takes one packet at a time. SendPacket appends to the send
 * queue and tries to write at once, leaving the rest to later polls. The end of input is only
 * noted by Read; Receive closes the connection when no whole packet is left.
 */
#include "net/transport/tcp_connection.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cstring>

#include "core/log.h"
#include "core/time/time_source.h"

namespace velmor {
namespace {

constexpr Logger kLog("TcpConnection");

// An IPv6 address is bracketed, so that its last colon is not read as the port's.
std::string Describe(const IPEndPoint& endPoint) {
  if (endPoint.Address.find(':') != std::string::npos) return fmt::format("[{}]:{}", endPoint.Address, endPoint.Port);
  return fmt::format("{}:{}", endPoint.Address, endPoint.Port);
}

}  // namespace

// Io comes before Stream because the stream is built on it and has to be destroyed first.
struct TcpConnection::Socket {
  asio::io_context Io;
  asio::ip::tcp::socket Stream{Io};
  std::optional<asio::error_code> ConnectResult;
};

TcpConnection::TcpConnection() = default;
// Defined here, where Socket is a complete type, as the unique_ptr needs to delete it.
TcpConnection::~TcpConnection() = default;

void TcpConnection::Connect(const IPEndPoint& remoteEndPoint) {
  if (_state != TcpState::Closed) throw std::logic_error("Closed Only");
  _state = TcpState::Connecting;
  _socket = std::make_unique<Socket>();
  _remoteEndPoint = remoteEndPoint;

  // The raw pointer is good for as long as the handler can run: it runs inside Io.poll(), and Io
  // belongs to the same Socket. Destroying the Socket drops the handler without calling it.
  const auto finish = [socket = _socket.get()](asio::error_code error) { socket->ConnectResult = error; };
  asio::error_code error;
  const asio::ip::address address = asio::ip::make_address(remoteEndPoint.Address, error);
  // An address that cannot be parsed is stored like a failed connect, so the caller learns of it
  // from the next Poll.
  if (error) return finish(error);
  _socket->Stream.async_connect({address, remoteEndPoint.Port}, finish);
}

void TcpConnection::Poll() {
  if (IsOpen()) {
    Write();
    return Read();
  }
  if (_state != TcpState::Connecting) return;

  _socket->Io.poll();
  const std::optional<asio::error_code>& connected = _socket->ConnectResult;
  if (!connected) return;
  asio::error_code error = *connected;
  // Each of these returns the error that it also leaves in `error`.
  if (!error) _socket->Stream.non_blocking(true, error);                         // NOLINT(bugprone-unused-return-value)
  // Small packets go out without being held back to be merged with later ones.
  if (!error) _socket->Stream.set_option(asio::ip::tcp::no_delay(true), error);  // NOLINT(bugprone-unused-return-value)
  const asio::ip::tcp::endpoint local = error ? asio::ip::tcp::endpoint{} : _socket->Stream.local_endpoint(error);
  if (error) {
    kLog.Info("Connect Failed {0} {1}", Describe(_remoteEndPoint), error.message());
    return Close();
  }
  kLog.Info("Connected {0} with {1}", Describe(_remoteEndPoint),
            Describe({.Address = local.address().to_string(), .Port = local.port()}));
  _state = TcpState::Connected;
}

void TcpConnection::Read() {
  const size_t held = _unread.size();
  // The buffer is as large as the largest packet, so when it is full Receive can either take a
  // packet or fail; waiting for more bytes is not needed.
  if (_hasInputEnded || held == _recvBuf.size()) return;
  // Moves the undecoded bytes to the front, which frees the rest of the buffer. The two ranges may
  // overlap, hence memmove. With 100 bytes held, 131072 - 100 = 130972 can be read.
  if (held > 0) std::memmove(_recvBuf.data(), _unread.data(), held);

  asio::error_code error;
  const size_t count = _socket->Stream.read_some(asio::buffer(_recvBuf) + held, error);
  // On an error the count is 0, so this keeps exactly the bytes that were held.
  _unread = std::span(_recvBuf).first(held + count);
  if (!error || error == asio::error::would_block) return;
  _hasInputEnded = true;
  if (error == asio::error::eof) return kLog.Info("ProcessRecvCallback readed == 0");
  kLog.Info("ProcessRecvCallback Exception {}", error.message());
}

std::optional<Packet> TcpConnection::Receive() {
  if (!IsOpen()) return std::nullopt;
  try {
    if (auto packet = PacketSerializer.Deserialize(_unread)) {
      _lastReceiveTime = G::TimeSource().UtcNow();
      return packet;
    }
    // Reached when no whole packet is left. A partial one can no longer be completed and is
    // dropped.
    if (_hasInputEnded) Close();
  } catch (const std::exception& error) {
    kLog.Write(LogLevel::Error, "Deserialize Error", error);
    Close();
  }
  return std::nullopt;
}

bool TcpConnection::SendPacket(const Packet& packet) {
  // Closing is refused as well, since the sending direction is about to end.
  if (_state != TcpState::Connected) return false;
  try {
    PacketSerializer.Serialize(packet, _sendBuf);
  } catch (const std::exception& error) {
    kLog.Write(LogLevel::Error, "Serialize Error", error);
    // The failed packet left nothing in `_sendBuf`, so the last write in Close sends only earlier
    // packets.
    Close();
    return false;
  }
  Write();
  // True means that the packet was queued, not that it has been sent.
  return true;
}

void TcpConnection::Write() {
  asio::error_code error;
  if (!_sendBuf.empty()) {
    const size_t count = _socket->Stream.write_some(asio::buffer(_sendBuf), error);
    // The socket may take just a part; the rest stays at the front for the next Write.
    _sendBuf.erase(_sendBuf.begin(), _sendBuf.begin() + static_cast<ptrdiff_t>(count));
  }
  if (error && error != asio::error::would_block) {
    kLog.Info("ProcessSendCallback Exception {}", error.message());
    // What the server said last, such as a kick, can still be read; the end of that closes the connection.
    _sendBuf.clear();
    // Whether the shutdown works changes nothing from here on, so its error is not looked at.
    _socket->Stream.shutdown(asio::socket_base::shutdown_both, error);  // NOLINT(bugprone-unused-return-value)
  } else if (_state == TcpState::Closing && _sendBuf.empty()) {
    // Waits for an empty queue, because nothing can be sent after this. Until then each Poll comes
    // back here through Write.
    _socket->Stream.shutdown(asio::socket_base::shutdown_send, error);  // NOLINT(bugprone-unused-return-value)
  }
}

void TcpConnection::Close() {
  kLog.Info("Closed From {0}", Describe(_remoteEndPoint));
  // One last attempt that does not wait; what the socket does not take now is lost.
  if (IsOpen()) Write();
  // Destroying the socket also cancels a connect that is still pending.
  _socket = nullptr;
  _state = TcpState::Closed;
}

void TcpConnection::CloseSend() {
  if (_state != TcpState::Connected) return;
  _state = TcpState::Closing;
  Write();
}

}  // namespace velmor
