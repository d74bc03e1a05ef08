/*
 * Starts from the default program paths and replaces those that the environment overrides.
 */
#include "printer/printer_programs.hpp"

#include <cstdlib>

namespace quor::printer {

namespace {

void override_from(const char* variable, std::string& path) {
    const char* value = std::getenv(variable);
    // An empty variable fails this test too, since its first character is the terminator.
    if (value && value[0] == '/') path = value;
}

}  // namespace

PrinterPrograms PrinterPrograms::from_environment() {
    PrinterPrograms programs;
    override_from("QUOR_LP_PATH", programs.lp);
    override_from("QUOR_LPSTAT_PATH", programs.lpstat);
    override_from("QUOR_POWERSHELL_PATH", programs.powershell);
    return programs;
}

}  // namespace quor::printer
