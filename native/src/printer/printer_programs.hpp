#pragma once
// Where the spooler programs live. Each is called by absolute path; a test or
// a packager may point one elsewhere with QUOR_LP_PATH, QUOR_LPSTAT_PATH or
// QUOR_POWERSHELL_PATH (an absolute path; anything else is ignored).

#include <chrono>
#include <string>

namespace quor::printer {

struct PrinterPrograms {
    std::string lp = "/usr/bin/lp";
    std::string lpstat = "/usr/bin/lpstat";
    // Windows PowerShell is not part of a Linux system: the spooler path then
    // fails to start it and the Windows listing is empty.
    std::string powershell = "/usr/bin/powershell";

    static PrinterPrograms from_environment();
};

// Bounded waits for the children: a listing answers an empty list after a few
// seconds; a print job gives its program longer (PowerShell compiles a class
// before it spools).
inline constexpr std::chrono::seconds kListingTimeout{5};
inline constexpr std::chrono::seconds kPrintJobTimeout{120};

}  // namespace quor::printer
