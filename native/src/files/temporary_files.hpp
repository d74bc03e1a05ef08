#pragma once
// Temporary files of work in progress (a report being downloaded beside the
// file the user chose). The program removes those still there when it ends,
// normally or on SIGTERM/SIGINT, so a stalled download never leaves a hidden
// half report behind.

#include <string>

namespace quor::temporary_files {

void track(const std::string& path);
void untrack(const std::string& path);

// Renames a tracked file over its target and forgets it; refused (false, errno
// ECANCELED) once the program is ending, so nothing half-done lands after the
// clean-up ran.
bool rename_over(const std::string& path, const std::string& target);

// Removes every tracked file; later renames are refused. Only async-signal-safe
// calls besides the lock, so a signal-waiting thread may call it.
void remove_all();

}  // namespace quor::temporary_files
