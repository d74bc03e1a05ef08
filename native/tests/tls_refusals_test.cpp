// What the program refuses of a TLS server, against `openssl s_server` on
// loopback, before the request leaves: a server that offers less than TLS
// 1.2 (libcurl, the native commands, and GLib's TLS with the priority the
// window program gives WebKit's processes), and a certificate that cannot be
// verified (untrusted, for another host, expired), each a kind of its own.

#include "http/tls_floor.hpp"
#include "support/in_process_command.hpp"
#include "support/run_invoke.hpp"
#include "support/test_app.hpp"
#include "support/tls_test_server.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

using namespace quor;
using namespace quor::test;
using nlohmann::json;

namespace {

const json kSignedIn = {{"token", "tok-1"}, {"businessId", "biz-1"}};

struct Refusal {
    const char* name;
    TlsOffer offer;
    const std::string& (*certificate)(const TestCertificates&);
    bool trusts_test_ca;
    const char* kind;
};

const std::string& for_loopback(const TestCertificates& c) {
    return c.for_loopback;
}
const std::string& for_other_host(const TestCertificates& c) {
    return c.for_other_host;
}
const std::string& expired(const TestCertificates& c) {
    return c.expired;
}

// OpenSSL set up to take TLS 1.0 and its old ciphers, as some systems are:
// the floor is the program's own, not the system's. Read when this process
// first makes an HTTP client.
void let_openssl_take_anything() {
    const std::string conf = make_temp_dir() + "/openssl.cnf";
    std::ofstream(conf) << "openssl_conf = quor_test\n[quor_test]\nssl_conf = quor_ssl\n"
                           "[quor_ssl]\nsystem_default = quor_any\n"
                           "[quor_any]\nMinProtocol = TLSv1\nCipherString = ALL:@SECLEVEL=0\n";
    setenv("OPENSSL_CONF", conf.c_str(), 1);
}

}  // namespace

TEST(TlsRefusals, AnOldTlsVersionOrAnUnverifiedCertificateIsRefusedWithNothingSent) {
    const Refusal rows[] = {
        {"TLS 1.0 only", TlsOffer::Tls1_0Only, for_loopback, true, "tls_refused"},
        {"TLS 1.1 only", TlsOffer::Tls1_1Only, for_loopback, true, "tls_refused"},
        {"a CA the system does not trust", TlsOffer::Current, for_loopback, false,
         "certificate_refused"},
        {"another host's certificate", TlsOffer::Current, for_other_host, true,
         "certificate_refused"},
        {"an expired certificate", TlsOffer::Current, expired, true, "certificate_refused"},
    };
    const TestCertificates& certificates = test_certificates();
    let_openssl_take_anything();
    for (const Refusal& row : rows) {
        SCOPED_TRACE(row.name);
        TlsTestServer server(row.certificate(certificates), row.offer);
        auto app = make_test_app(kSignedIn, {}, row.trusts_test_ca ? certificates.ca : "");
        // The sign-in: a password in the body, the stored login beside it.
        json envelope =
            run_in_process(*app, "rest_post",
                           {{"url", server.url("/api/v1/auth/local/signin")},
                            {"body", {{"email", "caja@example.com"}, {"password", "secreta"}}}});
        ASSERT_TRUE(envelope["error"].is_object()) << envelope.dump();
        EXPECT_EQ(envelope["error"].value("kind", ""), row.kind) << envelope.dump();
        EXPECT_NE(envelope["error"].value("message", "").find("nothing was sent"),
                  std::string::npos)
            << envelope.dump();
        EXPECT_EQ(server.requests_received(), 0u);
    }
}

TEST(TlsRefusals, ATls12ServerWithATrustedCertificateGetsTheRequest) {
    // The floor admits TLS 1.2, and the refusals above are the floor's, not
    // the test server's: a client it accepts has its request printed.
    const TestCertificates& certificates = test_certificates();
    TlsTestServer server(certificates.for_loopback, TlsOffer::Tls1_2Only);
    auto app = make_test_app(kSignedIn, {}, certificates.ca);
    HttpRequest request;
    request.url = server.url("/reached");
    request.timeout_ms = 1500;  // the server never answers
    auto answer = app->http()->send(request);
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(server.wait_for_request("/reached", std::chrono::seconds(10)));
}

namespace {

// A TLS handshake by GLib's own TLS, the stack of WebKit's processes, with
// any certificate accepted: only the version is in question.
bool glib_handshake_succeeds(int port, std::string& error_text) {
    GSocketClient* client = g_socket_client_new();
    g_socket_client_set_timeout(client, 20);
    GError* error = nullptr;
    GSocketConnection* plain = g_socket_client_connect_to_host(
        client, "127.0.0.1", static_cast<guint16>(port), nullptr, &error);
    bool done = false;
    if (plain) {
        GIOStream* tls = g_tls_client_connection_new(G_IO_STREAM(plain), nullptr, &error);
        if (tls) {
            g_signal_connect(tls, "accept-certificate",
                             G_CALLBACK(+[](GTlsConnection*, GTlsCertificate*, GTlsCertificateFlags,
                                            gpointer) -> gboolean { return TRUE; }),
                             nullptr);
            done = g_tls_connection_handshake(G_TLS_CONNECTION(tls), nullptr, &error);
            g_object_unref(tls);
        }
        g_object_unref(plain);
    }
    if (error) {
        error_text = error->message;
        g_error_free(error);
    }
    g_object_unref(client);
    return done;
}

}  // namespace

TEST(TlsRefusals, WebKitsTlsStackWithTheWindowsPriorityRefusesTls10And11) {
    // As the window program sets it at start-up, before the first TLS
    // connection of this process (GnuTLS's priority is read once).
    setenv(std::string(gnutls_priority_variable).c_str(), "NORMAL:+VERS-TLS1.0", 1);
    require_tls_floor_for_webkit();
    EXPECT_STREQ(std::getenv(std::string(gnutls_priority_variable).c_str()),
                 std::string(gnutls_tls_floor_priority).c_str());
    ASSERT_TRUE(g_tls_backend_supports_tls(g_tls_backend_get_default()))
        << "GLib has no TLS backend: glib-networking is missing";

    const TestCertificates& certificates = test_certificates();
    const struct {
        const char* name;
        TlsOffer offer;
        bool succeeds;
    } rows[] = {
        {"TLS 1.0 only", TlsOffer::Tls1_0Only, false},
        {"TLS 1.1 only", TlsOffer::Tls1_1Only, false},
        {"TLS 1.2 only", TlsOffer::Tls1_2Only, true},
        {"TLS 1.2 and 1.3", TlsOffer::Current, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TlsTestServer server(certificates.for_loopback, row.offer);
        std::string error_text;
        EXPECT_EQ(glib_handshake_succeeds(server.port(), error_text), row.succeeds) << error_text;
    }
}
