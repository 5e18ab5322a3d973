// The server's end of one TCP connection, with the levers that make it misbehave, and the socket that accepts them.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "core/ref.h"
#include "net/transport/packet_serializer.h"

namespace velmor::server {

struct Account;

class Link : public Referable {
 public:
  struct Socket;
  explicit Link(std::unique_ptr<Socket> socket);
  ~Link();

  PacketSerializer Serializer;
  // Null before the login.
  Account* User = nullptr;

  // The connection is cut when this many more bytes have come in, or gone out.
  std::optional<size_t> CutAfterReceiving;
  std::optional<size_t> CutAfterSending;
  // Splits what is sent.
  size_t MaxBytesPerPoll = SIZE_MAX;

  bool IsOpen() const { return _socket != nullptr; }
  std::optional<Packet> Receive();
  // Nothing overtakes what is delayed.
  void Send(const Packet& packet, double delaySeconds = 0);
  void SendRaw(Bytes bytes, double delaySeconds = 0);
  void Flush();
  void CloseAfterSending() { _isClosing = true; }
  void Cut();

 private:
  struct Outgoing {
    Bytes Data;
    double DueTime;
  };

  void Read();

  std::unique_ptr<Socket> _socket;
  Bytes _received;
  std::deque<Outgoing> _outgoing;
  bool _isClosing = false;
};

// On the loopback address only.
class Listener {
 public:
  // Any free port for 0.
  explicit Listener(uint16_t port);
  ~Listener();

  uint16_t Port() const;
  // Null when nobody is waiting.
  std::unique_ptr<Link> Accept();

 private:
  struct Acceptor;
  std::unique_ptr<Acceptor> _acceptor;
};

}  // namespace velmor::server
