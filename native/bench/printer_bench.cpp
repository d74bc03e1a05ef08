// Stream building for a long receipt and a run of labels, and one large job
// (connect, send, close) over loopback TCP; its rate is over wall-clock time. Figures and how to run them: docs/performance.md.

#include "printer/label_layout.hpp"
#include "printer/ticket_layout.hpp"
#include "printer/print_job.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <thread>

using namespace quor::printer;

namespace {

// Builds the receipt from fixed values, so the work depends on the line count alone: 200 lines
// give 50 loose products (i = 0, 4, 8 and so on) and 150 ordinary ones. The subtotal, discounts
// and total are constants and don't follow from the lines.
TicketData receipt_of(int lines) {
    TicketData t;
    t.businessName = "Ferretería López";
    t.localAddress = "Av. Siempreviva 742";
    t.sellerName = "Ana";
    t.buyerName = "Juan Pérez";
    t.date = "15/12/2026 10:30";
    t.orderId = "A-1001";
    for (int i = 0; i < lines; ++i) {
        if (i % 4 == 0)
            t.looseProducts.push_back({"Queso Cremoso de campo", 0.75 + i, "kg", 3225.5 * i});
        else
            t.products.push_back({"Tornillo autoperforante 8x1/2 punta mecha", 1.0 * i, 99.99 * i});
    }
    t.subtotal = 123456.78;
    t.discounts = 150;
    t.total = 123306.78;
    t.paymentMethods = {{"Efectivo"}, {"Tarjeta"}};
    t.fiscalData = FiscalData{"74123456789012", "2026-12-25", "0001-00001234", "B"};
    return t;
}

void BM_BuildTicket200Lines(benchmark::State& state) {
    // Made once, before the loop, so that the timing covers build_ticket and not the filling in of
    // the data.
    TicketData t = receipt_of(200);
    for (auto _ : state) benchmark::DoNotOptimize(build_ticket(t));
}
BENCHMARK(BM_BuildTicket200Lines)->Unit(benchmark::kMicrosecond);

void BM_Build100Labels(benchmark::State& state) {
    LabelPrintRequest request;
    request.labelSize = LabelSize::Large;
    request.copiesPerLabel = 1;
    for (int i = 0; i < 100; ++i) {
        LabelData l;
        l.productName = "Yerba Mate Suave 1kg edición especial";
        l.variant = "Paquete";
        // Eleven fixed digits and the index: labels 0 to 9 get 12-digit barcodes, labels 10 to 99
        // get 13-digit ones.
        l.barcode = "77900012345" + std::to_string(i);
        l.sku = "SKU-" + std::to_string(i);
        l.price = 4599.9;
        l.qrData = "https://quor.ar/p/" + std::to_string(i);
        l.businessName = "Almacén Don José";
        request.labels.push_back(std::move(l));
    }
    for (auto _ : state) benchmark::DoNotOptimize(build_labels(request));
}
BENCHMARK(BM_Build100Labels)->Unit(benchmark::kMicrosecond);

// A sink on 127.0.0.1 that reads every connection to its end.
class LoopbackSink {
public:
    // The address is zeroed, so bind sees port 0 and the system picks a free one, which
    // getsockname then reads back. The socket already listens before the thread starts, so a
    // client may connect as soon as the constructor returns, even if accept hasn't run yet.
    LoopbackSink() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), len);
        ::listen(listener_, 16);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        reader_ = std::thread([this] {
            char buffer[1 << 16];
            while (true) {
                int client = ::accept(listener_, nullptr, nullptr);
                if (client < 0) return;
                // Draining the data keeps the sender from blocking on full socket buffers. Both
                // the peer's close (0) and an error (-1) end the loop, and the next connection is
                // taken only after that.
                while (::recv(client, buffer, sizeof buffer, 0) > 0) {
                }
                ::close(client);
            }
        });
    }
    // The shutdown wakes the thread out of a blocked accept, whose failure ends it; without it the
    // join would wait forever. The listener is closed only after the join, so the thread never
    // uses a closed descriptor. Clients must have closed by then, since the reader leaves recv
    // only when a connection ends.
    ~LoopbackSink() {
        ::shutdown(listener_, SHUT_RDWR);
        reader_.join();
        ::close(listener_);
    }
    TcpConfig config() const { return {"127.0.0.1", static_cast<std::uint16_t>(port_)}; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread reader_;
};

// The whole job: connect, send, close.
void BM_PrintJobOfOneMebibyteOverLoopbackTcp(benchmark::State& state) {
    LoopbackSink sink;
    Bytes stream(1 << 20, 'x');
    for (auto _ : state) {
        auto sent = send_to_printer(sink.config(), stream);
        if (!sent) state.SkipWithError(sent.error().display().c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
// Real time counts the waits on the socket, which this thread's CPU time would leave out.
BENCHMARK(BM_PrintJobOfOneMebibyteOverLoopbackTcp)->Unit(benchmark::kMillisecond)->UseRealTime();

// The write alone, on a connection opened outside the timing.
void BM_WriteOneMebibyteOverLoopbackTcp(benchmark::State& state) {
    LoopbackSink sink;
    Bytes stream(1 << 20, 'x');
    PrinterPrograms programs;
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = open_connection(sink.config(), programs);
        state.ResumeTiming();
        // The write is tried only if the connection opened; either failure marks the benchmark as
        // failed.
        if (!connection || !write_bytes(*connection, stream)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_WriteOneMebibyteOverLoopbackTcp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
