#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: fixed answers by path,
// one connection at a time, each closed after its answer.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quor::test {

struct CannedResponse {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
};

class LoopbackHttpServer {
  public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    void route(const std::string& path, CannedResponse response);
    std::string url(const std::string& path) const;
    // Request targets (path and query) in the order they came.
    std::vector<std::string> requests() const;

  private:
    void serve();
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, CannedResponse> routes_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace quor::test
