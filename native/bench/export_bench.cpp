// Export speed and memory: a one-page document to PDF with Debian's Chromium
// (browser start included), and a 200 MB CSV report streamed from a loopback
// server while the process's peak memory is watched.

#include "export/csv_download.hpp"
#include "export/pdf_export.hpp"
#include "support/export_test_server.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>

using namespace quor;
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
    fs::path dir = fs::temp_directory_path() / ("quor-bench-" + std::to_string(::getpid()));
    std::shared_ptr<StoreRegistry> stores;
    std::unique_ptr<App> app;

    explicit BenchApp(const std::string& target_name) {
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

void BM_PdfOnePageWithBrowserStart(benchmark::State& state) {
    BenchApp bench("one-page.pdf");
    std::string html =
        "<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\"></head><body>"
        "<h1>Orden de Venta</h1><p>Cliente: Señora Núñez · Total $ 12.345,67</p></body></html>";
    auto settings = PdfExportSettings::from_environment();
    for (auto _ : state) {
        auto answer = generate_pdf(*bench.app, html, settings);
        if (!answer.ok()) state.SkipWithError(answer.error_message()->c_str());
    }
}
BENCHMARK(BM_PdfOnePageWithBrowserStart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

void BM_Csv200MegabytesInConstantMemory(benchmark::State& state) {
    // 200 MB of report rows, sent from one 64 KiB line block.
    std::string block;
    while (block.size() < 64 * 1024) block += "SKU-000123;Producto de prueba con ñ;1.234,50;42\n";
    block.resize(64 * 1024);
    std::size_t repeat = 200 * 1024 * 1024 / block.size();
    test::ExportTestServer server({.body = block, .repeat = repeat});
    BenchApp bench("report.csv");
    std::string url = server.url("/csv");
    // One small run first, so the growth measured is the stream's alone.
    test::ExportTestServer warm({.body = "a;b\n"});
    (void)download_csv(*bench.app, R"({"prices":[]})", warm.url("/csv"), "b");

    long before = peak_rss_kib();
    for (auto _ : state) {
        auto answer = download_csv(*bench.app, R"({"prices":[]})", url, "b");
        if (!answer.ok()) state.SkipWithError(answer.error_message()->c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size() * repeat));
    state.counters["peak_rss_growth_MiB"] = static_cast<double>(peak_rss_kib() - before) / 1024.0;
    state.counters["peak_rss_MiB"] = static_cast<double>(peak_rss_kib()) / 1024.0;
}
BENCHMARK(BM_Csv200MegabytesInConstantMemory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
