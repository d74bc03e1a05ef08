/*
 * Makes a throwaway certificate authority with leaf certificates, and runs openssl s_server as a
 * child process that presents one of them. The constructor lets the kernel pick the port, then
 * polls the server's output file until the port shows there. That file is the one channel back
 * from the child: the request queries read it afresh on each call and search it for request lines.
 * The destructor kills and reaps the child.
 */
#include "support/tls_test_server.hpp"

#include "printer/child_process.hpp"
#include "support/run_invoke.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace quor::test {

namespace {

constexpr const char* openssl = "/usr/bin/openssl";

// Throws both when the program gave no result, such as a failed start, and when it ran but exited
// with a non-zero status; only in the second case does the message carry its standard error.
void run_openssl(const std::string& dir, std::vector<std::string> args) {
    auto run = printer::run_program(
        {openssl, std::move(args), {}, std::nullopt, std::chrono::milliseconds(20000)});
    if (!run || run->exit_status != 0)
        throw std::runtime_error("openssl failed in " + dir + ": " +
                                 (run ? run->err : run.error()));
}

// A leaf for `names` (subjectAltName entries) signed by the test CA.
std::string signed_leaf(const std::string& dir, const std::string& name,
                        const std::string& alt_names, const std::string& days) {
    const std::string ext = dir + "/" + name + ".ext";
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // openssl reads it.
    std::ofstream(ext) << "subjectAltName=" << alt_names << "\n";
    const std::string csr = dir + "/" + name + ".csr";
    const std::string pem = dir + "/" + name + ".pem";
    run_openssl(dir,
                {"req", "-new", "-key", dir + "/leaf.key", "-subj", "/CN=" + name, "-out", csr});
    // A negative number of days ends the certificate before it begins.
    run_openssl(dir, {"x509", "-req", "-in", csr, "-CA", dir + "/ca.pem", "-CAkey", dir + "/ca.key",
                      "-CAcreateserial", "-days", days, "-extfile", ext, "-out", pem});
    return pem;
}

TestCertificates make_certificates() {
    const std::string dir = make_temp_dir();
    // -nodes leaves the key unencrypted; otherwise openssl would ask for a passphrase.
    const std::vector<std::string> ec_key = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                                             "-nodes"};
    std::vector<std::string> ca = {"req", "-x509"};
    ca.insert(ca.end(), ec_key.begin(), ec_key.end());
    ca.insert(ca.end(), {"-keyout", dir + "/ca.key", "-out", dir + "/ca.pem", "-days", "2", "-subj",
                         "/CN=Quor test CA"});
    // The CA and the shared leaf key must both exist before the first signed_leaf call, which
    // reads them by their fixed names in dir.
    run_openssl(dir, ca);
    run_openssl(dir, {"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                      dir + "/leaf.key"});
    TestCertificates made;
    made.ca = dir + "/ca.pem";
    made.key = dir + "/leaf.key";
    made.for_loopback = signed_leaf(dir, "loopback", "IP:127.0.0.1,DNS:localhost", "2");
    made.for_other_host = signed_leaf(dir, "other", "DNS:other.example", "2");
    made.expired = signed_leaf(dir, "expired", "IP:127.0.0.1,DNS:localhost", "-1");
    return made;
}

std::string read_file(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> offer_arguments(TlsOffer offer) {
    // Servers of TLS 1.0 and 1.1 come with ciphers and signatures OpenSSL
    // keeps below its default security level.
    switch (offer) {
        case TlsOffer::Tls1_0Only:
            return {"-tls1", "-cipher", "ALL:@SECLEVEL=0"};
        case TlsOffer::Tls1_1Only:
            return {"-tls1_1", "-cipher", "ALL:@SECLEVEL=0"};
        case TlsOffer::Tls1_2Only:
            return {"-tls1_2"};
        case TlsOffer::Current:
            return {};
    }
    return {};
}

// Group 3 is the path: "GET /reached HTTP/1.1" gives "/reached". The leading group holds a match
// to the start of a line.
const std::regex request_line(R"((^|\n)(GET|HEAD|POST|PUT|PATCH|DELETE) (\S+) HTTP/)");

}  // namespace

const TestCertificates& test_certificates() {
    // Built on the first call; if that throws, the next call tries again.
    static const TestCertificates made = make_certificates();
    return made;
}

TlsTestServer::TlsTestServer(const std::string& certificate, TlsOffer offer) {
    output_ = make_temp_dir() + "/s_server.out";
    std::vector<std::string> args = {openssl, "s_server",  "-accept", "127.0.0.1:0",
                                     "-cert", certificate, "-key",    test_certificates().key};
    for (auto& arg : offer_arguments(offer)) args.push_back(std::move(arg));
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not grow or change from here
    // until the spawn.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int input[2];
    // Close-on-exec keeps the child from inheriting the write end, so closing input_ here really
    // ends its input. The copy made on descriptor 0 does not carry the flag and stays open.
    if (pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Must follow the open of descriptor 1, so that errors land in the same file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, openssl, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    input_ = input[1];
    if (rc != 0) {
        close(input_);
        throw std::runtime_error("cannot start openssl s_server");
    }
    pid_ = pid;
    // "ACCEPT 127.0.0.1:{port}" once it listens.
    const std::regex accept_line(R"(ACCEPT 127\.0\.0\.1:(\d+))");
    // At most 200 waits of 50 ms, about ten seconds.
    for (int waited = 0; waited < 200 && port_ == 0; ++waited) {
        std::smatch found;
        const std::string text = read_file(output_);
        if (std::regex_search(text, found, accept_line))
            port_ = std::stoi(found[1]);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (port_ == 0) {
        // Read before stop() so the exception can quote the server. The explicit stop() is needed
        // because a constructor that throws never reaches its own destructor.
        const std::string said = read_file(output_);
        stop();
        throw std::runtime_error("openssl s_server did not start: " + said);
    }
}

TlsTestServer::~TlsTestServer() {
    stop();
}

// Can be called again without effect, as both fields are reset to -1. The wait after the kill
// reaps the child, which would otherwise stay a zombie.
void TlsTestServer::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (input_ >= 0) close(input_);
    input_ = -1;
}

std::string TlsTestServer::url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::size_t TlsTestServer::requests_received() const {
    const std::string text = read_file(output_);
    return static_cast<std::size_t>(std::distance(
        std::sregex_iterator(text.begin(), text.end(), request_line), std::sregex_iterator()));
}

bool TlsTestServer::wait_for_request(std::string_view path, std::chrono::milliseconds bound) const {
    const auto until = std::chrono::steady_clock::now() + bound;
    // Looks at least once, even with a bound of zero.
    do {
        // The iterator refers into this string, so it needs a name that outlives the loop.
        const std::string text = read_file(output_);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), request_line);
             it != std::sregex_iterator(); ++it)
            if ((*it)[3].str() == path) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < until);
    return false;
}

}  // namespace quor::test
