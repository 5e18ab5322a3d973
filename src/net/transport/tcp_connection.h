// One connection to the game server, as packets. Nothing blocks: `Poll` moves the bytes, and `Receive` decodes one
// packet when asked, so that a packet's handler can change the keys before the next one is read. A connection that the
// server has closed stays open here until its last whole packet has been taken.
#pragma once

#include <memory>
#include <optional>

#include "core/time/date_time.h"
#include "net/transport/end_point.h"
#include "net/transport/packet_serializer.h"

namespace velmor {

class TcpConnection {
 public:
  enum class TcpState { Closed, Closing, Connected, Connecting };

  TcpConnection();
  ~TcpConnection();

  velmor::PacketSerializer PacketSerializer;

  TcpState State() const { return _state; }
  // Nothing before the first packet.
  std::optional<DateTime> LastReceiveTime() const { return _lastReceiveTime; }

  // Throws std::logic_error unless closed.
  void Connect(const IPEndPoint& remoteEndPoint);
  void Poll();
  // A packet that cannot be read or written is logged and closes the connection.
  std::optional<Packet> Receive();
  // Writes at once as much as the socket takes. False when not connected.
  bool SendPacket(const Packet& packet);

  // Also abandons a connect that is under way.
  void Close();
  // Ends the sending direction after what is queued; receiving goes on.
  void CloseSend();

 private:
  struct Socket;

  bool IsOpen() const { return _state == TcpState::Connected || _state == TcpState::Closing; }
  void Read();
  void Write();

  TcpState _state = TcpState::Closed;
  std::unique_ptr<Socket> _socket;
  IPEndPoint _remoteEndPoint;
  Bytes _recvBuf = Bytes(PacketSerializer::kMaxPacketSize);
  // The part of `_recvBuf` that has arrived and is not decoded yet.
  std::span<uint8_t> _unread;
  bool _hasInputEnded = false;
  std::optional<DateTime> _lastReceiveTime;
  Bytes _sendBuf;
};

}  // namespace velmor
