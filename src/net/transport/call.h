#pragma once

#include <functional>
#include <memory>

#include "net/transport/packet.h"

namespace velmor {

// One request on its way to the server and back. A task can await the pointer. The request goes on whether or not
// anybody still waits for it, and always ends: with the server's reply, or with `ClientSendFail`.
class Call {
 public:
  explicit Call(AnyMessage message) : Message(std::move(message)) {}

  const AnyMessage Message;
  velmor::Reply Reply{.Code = ResultCode::ClientSendFail};
  // Runs once, when `Reply` is final and before any waiter goes on.
  std::function<void(const velmor::Reply&)> Completed;

  bool IsDone() const { return _isDone; }
  bool Succeeded() const { return Reply.Code == ResultCode::Ok; }
  // The reply's body, whatever the code. Null when there is none of that class.
  template <class Body>
  const Body* As() const {
    return Reply.Message.As<Body>();
  }

  void Finish(velmor::Reply reply);
  void Fail() { Finish({.Code = ResultCode::ClientSendFail}); }

 private:
  bool _isDone = false;
};

using CallPtr = std::shared_ptr<Call>;

}  // namespace velmor
