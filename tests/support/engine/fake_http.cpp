/*
 * Keeps each sent request in a queue and answers it on a later poll, with a listed answer or else
 * the handler's.
 */
#include "support/engine/fake_http.h"

namespace velmor {

std::shared_ptr<HttpTransfer> FakeHttp::Send(HttpRequest request) {
  auto transfer = std::make_shared<HttpTransfer>();
  Requests.push_back(request);
  _waiting.emplace_back(std::move(request), transfer);
  return transfer;
}

void FakeHttp::Poll() {
  if (Stalled) return;
  // Emptied before the loop, so whatever a finish sends waits for the next poll.
  for (const auto& [request, waiting] : std::exchange(_waiting, {})) {
    const auto transfer = waiting.lock();
    if (!transfer) continue;
    const auto answer = Answers.find(request.Url.substr(0, request.Url.find('?')));
    transfer->Finish(answer != Answers.end() ? answer->second : Handler(request));
  }
}

}  // namespace velmor
