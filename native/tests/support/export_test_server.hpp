#pragma once
// A loopback HTTP server for the export tests: it records each request
// exactly as it came off the wire and answers with a scripted reply, which
// may be cut short to stand in for a connection lost mid-report.

#include "support/loopback_http_server.hpp"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quor::test {

struct ScriptedReply {
    int status = 200;
    std::string reason = "OK";
    std::string content_type = "text/csv";
    std::string body;
    // The body is sent this many times over (large reports without a large buffer).
    std::size_t repeat = 1;
    // Close the connection after this many body bytes, though more were announced.
    std::size_t cut_after = static_cast<std::size_t>(-1);
};

class ExportTestServer {
  public:
    explicit ExportTestServer(ScriptedReply reply);
    ~ExportTestServer();
    ExportTestServer(const ExportTestServer&) = delete;
    ExportTestServer& operator=(const ExportTestServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    // Every request so far, head and body, byte for byte.
    std::vector<std::string> requests() const;

  private:
    void serve();
    void answer(int client);

    ScriptedReply reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A loopback port that nothing listens on.
int unused_loopback_port();

// For a LoopbackHttpServer: a report whose head and first line come, then
// nothing for seconds (a server that never finishes it).
CannedResponse report_gone_silent();

}  // namespace quor::test
