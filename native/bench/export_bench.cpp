// Export speed and memory against the tools a user would reach for: a
// one-page document to PDF against `chromium --headless --print-to-pdf` of the
// same file (same binary, browser start included on both sides), and a 200 MB
// CSV report from a loopback server against `curl -o` of the same URL, to a
// tmpfs target, while the process's peak memory is watched. Both as ratios
// over alternating pairs (bench/pair_ratios.hpp).

#include "export/browser_finder.hpp"
#include "export/csv_download.hpp"
#include "export/pdf_export.hpp"
#include "pair_ratios.hpp"
#include "support/export_test_server.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

extern char** environ;

using namespace quor;
using namespace quor::bench;
namespace fs = std::filesystem;

namespace {

class NoEvents final : public EventSink {
  public:
    void emit(const std::string&, const std::string&) override {}
};

class SaveTo final : public DialogService {
  public:
    explicit SaveTo(fs::path path) : path_(std::move(path)) {}
    std::optional<fs::path> save_file(const SaveDialogRequest&) override { return path_; }

  private:
    fs::path path_;
};

struct BenchApp {
    fs::path dir;
    std::shared_ptr<StoreRegistry> stores;
    std::unique_ptr<App> app;

    BenchApp(const fs::path& parent, const std::string& target_name)
        : dir(parent / ("quor-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
        std::ofstream(dir / "settings.json") << R"({"token":"bench-token"})";
        stores = std::make_shared<StoreRegistry>(dir);
        stores->adopt("settings.json", dir / "settings.json");
        app = std::make_unique<App>(stores, std::make_shared<const HttpClient>(ProxySettings{}),
                                    std::make_shared<NoEvents>(),
                                    std::make_shared<SaveTo>(dir / target_name));
    }
    ~BenchApp() { fs::remove_all(dir); }
};

long peak_rss_kib() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs a program to its end with its output thrown away; false when it failed.
bool run_program(const std::vector<std::string>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double fdatasync_ms(const fs::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    double ms = elapsed_ms([&] { ::fdatasync(fd); });
    ::close(fd);
    return ms;
}

void BM_PdfAgainstChromiumPrintToPdf(benchmark::State& state) {
    BenchApp bench(fs::temp_directory_path(), "one-page.pdf");
    std::string html =
        "<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\"></head><body>"
        "<h1>Orden de Venta</h1><p>Cliente: Señora Núñez · Total $ 12.345,67</p></body></html>";
    fs::path html_file = bench.dir / "same.html";
    std::ofstream(html_file) << html;
    auto settings = PdfExportSettings::from_environment();
    auto browser = find_browser(settings.browser_search);
    if (!browser) {
        state.SkipWithError("no Chromium-based browser found");
        return;
    }
    int run = 0;
    auto chromium = [&] {
        // A fresh profile, as each export has.
        fs::path profile = bench.dir / ("chromium-profile-" + std::to_string(++run));
        std::vector<std::string> argv = {browser->string(),
                                         "--headless",
                                         "--disable-gpu",
                                         "--user-data-dir=" + profile.string(),
                                         "--print-to-pdf=" + (bench.dir / "chromium.pdf").string(),
                                         "file://" + html_file.string()};
        if (::geteuid() == 0) argv.insert(argv.begin() + 1, "--no-sandbox");
        double ms = elapsed_ms([&] {
            if (!run_program(argv)) state.SkipWithError("chromium --print-to-pdf failed");
        });
        fs::remove_all(profile);
        return ms;
    };
    auto ours = [&] {
        return elapsed_ms([&] {
            auto answer = generate_pdf(*bench.app, html, settings);
            if (!answer.ok()) state.SkipWithError(answer.error_message()->c_str());
        });
    };
    for (auto _ : state) report_pairs(state, alternate(pair_count(), ours, chromium), "ms");
}
BENCHMARK(BM_PdfAgainstChromiumPrintToPdf)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_Csv200MegabytesAgainstCurl(benchmark::State& state) {
    // 200 MB of report rows, sent from one 64 KiB line block.
    std::string block;
    while (block.size() < 64 * 1024) block += "SKU-000123;Producto de prueba con ñ;1.234,50;42\n";
    block.resize(64 * 1024);
    std::size_t repeat = 200 * 1024 * 1024 / block.size();
    test::ExportTestServer server({.body = block, .repeat = repeat});
    BenchApp bench("/dev/shm", "report.csv");
    std::string url = server.url("/csv");
    // One small run first, so the growth measured is the stream's alone.
    test::ExportTestServer warm({.body = "a;b\n"});
    (void)download_csv(*bench.app, R"({"prices":[]})", warm.url("/csv"), "b", "precios");

    fs::path curl_target = bench.dir / "curl.csv";
    std::vector<double> syncs;
    auto curl = [&] {
        double ms = elapsed_ms([&] {
            if (!run_program({"curl", "-s", "-o", curl_target.string(), url}))
                state.SkipWithError("curl failed");
        });
        syncs.push_back(fdatasync_ms(curl_target));
        fs::remove(curl_target);
        return ms;
    };
    auto ours = [&] {
        double ms = elapsed_ms([&] {
            auto answer = download_csv(*bench.app, R"({"prices":[]})", url, "b", "precios");
            if (!answer.ok()) state.SkipWithError(answer.error_message()->c_str());
        });
        fs::remove(bench.dir / "report.csv");
        return ms;
    };
    long before = peak_rss_kib();
    for (auto _ : state) report_pairs(state, alternate(pair_count(), ours, curl), "ms");
    state.counters["peak_rss_growth_MiB"] = static_cast<double>(peak_rss_kib() - before) / 1024.0;
    // What the file's fdatasync before the rename costs on this target,
    // measured on curl's finished file (ours includes it, curl does none).
    state.counters["fdatasync_median_ms"] = median_of(syncs);
}
BENCHMARK(BM_Csv200MegabytesAgainstCurl)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
