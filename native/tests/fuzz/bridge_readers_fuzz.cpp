// libFuzzer target over the bridge's two readers of a page message: the quick
// envelope scanner (read_bridge_calls) and reading the text whole
// (read_bridge_calls_whole) must take or refuse every text alike, call for
// call, and a text with a NUL byte is never taken. Built with clang's
// sanitizers (address, undefined) by CMakeLists.txt when clang is there, and
// run briefly under CTest from the seeds beside this file.

#include "app/bridge_calls.hpp"
#include "app/json_parse.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void disagree(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s on a text of %zu bytes\n", what, text.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto quick = quor::read_bridge_calls(text);
    const auto whole = quor::read_bridge_calls_whole(text);
    if (quick.has_value() != whole.has_value()) disagree("one reader took the text, the other not", text);
    if (quick && quick->calls != whole->calls) disagree("the readers found different calls", text);
    const bool has_nul = text.find('\0') != std::string_view::npos;
    if (has_nul && (quick || quor::parse_json(text))) disagree("a text with a NUL byte was taken", text);
    return 0;
}
