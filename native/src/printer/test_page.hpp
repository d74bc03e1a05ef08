#pragma once
// The test page: a short fixed stream that shows the printer answers and cuts.

#include "printer/escpos.hpp"

namespace quor::printer {

Bytes build_test_page();

}  // namespace quor::printer
