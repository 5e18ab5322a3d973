/*
 * Serves HTTP on a library thread while the answers come from whichever thread polls the test
 * server. A handler queues its request as a job under the mutex, then blocks on the job's future;
 * the poll callback takes the queued jobs and fulfils their promises, which wakes the handlers. On
 * destruction the queue has to be closed and emptied before the server stops, because a handler
 * still waiting for its answer would keep the join from returning.
 */
#include "support/net/server/web_front.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace velmor::server {
namespace {

constexpr const char* kHost = "127.0.0.1";

}  // namespace

struct WebFront::Impl {
  struct Job {
    HttpRequest Request;
    std::promise<HttpResponse> Answer;
  };

  void Serve(HttpMethod method, const httplib::Request& request, httplib::Response& response) {
    std::future<HttpResponse> answer;
    {
      const std::lock_guard lock(Mutex);
      if (IsClosed) return;
      Job& job = Jobs.emplace_back(HttpRequest{.Method = method, .Url = request.path, .Body = request.body});
      job.Request.Headers.assign(request.headers.begin(), request.headers.end());
      // The future is taken under the lock, because `job` points into a vector that another
      // handler may grow or a poll may take away.
      answer = job.Answer.get_future();
    }
    const HttpResponse result = answer.get();
    response.status = result.Status;
    response.set_content(result.Body, "application/octet-stream");
  }

  std::vector<Job> TakeJobs(bool close) {
    const std::lock_guard lock(Mutex);
    IsClosed = close;
    // Swapping the jobs out lets them be answered without holding the mutex, so new requests can
    // queue meanwhile.
    return std::exchange(Jobs, {});
  }

  httplib::Server Http;
  std::thread Thread;
  std::mutex Mutex;
  std::vector<Job> Jobs;
  bool IsClosed = false;
};

WebFront::WebFront(TestServer& server, int port) : _impl(std::make_unique<Impl>()) {
  Impl& impl = *_impl;
  const auto serve = [&impl](HttpMethod method) -> httplib::Server::Handler {
    return [&impl, method](const auto& request, auto& response) { impl.Serve(method, request, response); };
  };
  impl.Http.Get(".*", serve(HttpMethod::Get)).Post(".*", serve(HttpMethod::Post)).Put(".*", serve(HttpMethod::Put));
  impl.Http.set_keep_alive_max_count(1);
  // The library's default would let a second server share the port without a word.
  impl.Http.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  // Gives the port in use or -1: 0 becomes the port that the system picked, 8080 stays 8080 if it
  // could be bound.
  const int bound = port == 0 ? impl.Http.bind_to_any_port(kHost) : impl.Http.bind_to_port(kHost, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}.", port));
  impl.Thread = std::thread([&impl] { impl.Http.listen_after_bind(); });
  while (!impl.Http.is_running()) std::this_thread::yield();

  server.BaseUrl = fmt::format("http://{}:{}", kHost, bound);
  server.Polled.Add(this, [&impl, &server] {
    for (Impl::Job& job : impl.TakeJobs(false)) job.Answer.set_value(server.AnswerWeb(job.Request));
  });
}

WebFront::~WebFront() {
  for (Impl::Job& job : _impl->TakeJobs(true)) job.Answer.set_value({.Status = 503});
  _impl->Http.stop();
  _impl->Thread.join();
}

}  // namespace velmor::server
