#pragma once
// HTTPS on loopback for the TLS tests: certificates made with openssl at test
// time (a CA of the test's own and leaf certificates it signed), and
// `openssl s_server`, which offers the TLS versions a test names and prints
// whatever a client sends once a handshake succeeded, so a test can count
// the requests that reached it. It never answers them.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace quor::test {

struct TestCertificates {
    std::string ca;              // the test CA's certificate: the bundle a client trusts
    std::string key;             // the one key of every leaf
    std::string for_loopback;    // 127.0.0.1 and localhost, valid for two days
    std::string for_other_host;  // other.example only
    std::string expired;         // 127.0.0.1, ended a day before it began
};

// Made once per test process, in a private directory.
const TestCertificates& test_certificates();

enum class TlsOffer {
    Tls1_0Only,  // with the old ciphers such a server offers
    Tls1_1Only,
    Tls1_2Only,
    Current,  // openssl's defaults: TLS 1.2 and 1.3
};

class TlsTestServer {
  public:
    explicit TlsTestServer(const std::string& certificate, TlsOffer offer = TlsOffer::Current);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    int port() const { return port_; }
    std::string url(std::string_view path) const;
    // Request lines (a method, a space, a path) that arrived over TLS.
    std::size_t requests_received() const;
    // Waits until a request line with this path arrived, up to `bound`.
    bool wait_for_request(std::string_view path, std::chrono::milliseconds bound) const;

  private:
    void stop();
    std::string output_;  // the file s_server writes to
    int pid_ = -1;
    int input_ = -1;  // held open: s_server ends when its input does
    int port_ = 0;
};

}  // namespace quor::test
