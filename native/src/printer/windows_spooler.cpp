/*
 * Prints raw bytes on a Windows printer and lists the installed printers, both by running
 * PowerShell as a child program. A print job goes into a spool file, whose path and the printer
 * name travel in the environment to a constant script; the exit status then decides between
 * success and a connection error. The listing runs a one-line command and parses its CSV output
 * line by line. A separate helper joins an argument list into a single quoted command line.
 */
#include "printer/windows_spooler.hpp"

#include "app/json_decode.hpp"
#include "printer/child_process.hpp"
#include "printer/fd_io.hpp"
#include "printer/program_output.hpp"
#include "printer/spool_file.hpp"
#include "printer/unicode_text.hpp"

#include <fmt/format.h>

namespace quor::printer {

// Send answers true only when every spooler call succeeded and every byte was
// taken; anything less makes PowerShell exit with status 1.
const std::string_view kRawPrintScript = R"PS($ErrorActionPreference = 'Stop';
$b=[System.IO.File]::ReadAllBytes($env:QUOR_SPOOL_PATH);
$src=@'
using System;
using System.Runtime.InteropServices;
public class RawPrnt {
    [DllImport("winspool.drv", CharSet=CharSet.Ansi, SetLastError=true)]
    public static extern bool OpenPrinter(string n, out IntPtr h, IntPtr d);
    [DllImport("winspool.drv", SetLastError=true)]
    public static extern bool ClosePrinter(IntPtr h);
    [DllImport("winspool.drv", CharSet=CharSet.Ansi, SetLastError=true)]
    public static extern bool StartDocPrinter(IntPtr h, int l, ref D d);
    [DllImport("winspool.drv", SetLastError=true)]
    public static extern bool EndDocPrinter(IntPtr h);
    [DllImport("winspool.drv", SetLastError=true)]
    public static extern bool StartPagePrinter(IntPtr h);
    [DllImport("winspool.drv", SetLastError=true)]
    public static extern bool EndPagePrinter(IntPtr h);
    [DllImport("winspool.drv", SetLastError=true)]
    public static extern bool WritePrinter(IntPtr h, byte[] b, int n, out int w);
    [StructLayout(LayoutKind.Sequential, CharSet=CharSet.Ansi)]
    public struct D {
        public string pDocName;
        public string pOutputFile;
        public string pDataType;
    }
    public static bool Send(string p, byte[] b) {
        D d = new D();
        d.pDocName = "ESC/POS";
        d.pDataType = "RAW";
        IntPtr h;
        if (!OpenPrinter(p, out h, IntPtr.Zero)) return false;
        bool ok = false;
        try {
            if (StartDocPrinter(h, 1, ref d)) {
                bool page = StartPagePrinter(h);
                int w = 0;
                bool wrote = page && WritePrinter(h, b, b.Length, out w) && w == b.Length;
                bool pageEnded = page && EndPagePrinter(h);
                bool docEnded = EndDocPrinter(h);
                ok = wrote && pageEnded && docEnded;
            }
        } finally {
            ClosePrinter(h);
        }
        return ok;
    }
}
'@;
Add-Type -Language CSharp -TypeDefinition $src;
if (-not [RawPrnt]::Send($env:QUOR_PRINTER_NAME, $b)) { exit 1 })PS";

// The script has to come last, because PowerShell takes everything after -Command as part of the
// command.
std::vector<std::string> raw_print_arguments() {
    return {"-NoProfile", "-NonInteractive", "-WindowStyle", "Hidden",
            "-Command",   std::string(kRawPrintScript)};
}

// The column order, name and then port, is what parse_win_printer_line relies on.
// -NoTypeInformation keeps a type line from appearing above the header, so that skipping one line
// is enough when the list is read.
std::vector<std::string> list_printers_arguments() {
    return {"-NoProfile", "-NoLogo",  "-WindowStyle", "Hidden", "-Command",
            "Get-Printer | Select-Object Name,PortName | ConvertTo-Csv -NoTypeInformation"};
}

std::string windows_command_line(const std::vector<std::string>& argv) {
    std::string line;
    for (const auto& arg : argv) {
        if (!line.empty()) line += ' ';
        // An empty argument must be quoted or it would vanish from the line. Backslashes alone
        // need no quoting, so C:\temp is copied as it is.
        if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) {
            line += arg;
            continue;
        }
        // Backslashes are literal unless they come before a quote (or the
        // closing quote): then each is doubled, and a quote is escaped.
        line += '"';
        // Counts a run of backslashes that is held back, because how it must be written depends on
        // the character that follows.
        std::size_t backslashes = 0;
        for (char c : arg) {
            if (c == '\\') {
                ++backslashes;
                continue;
            }
            if (c == '"') {
                // One backslash before a quote gives 1 * 2 + 1 = 3: two stand for the literal
                // backslash and the third escapes the quote.
                line.append(backslashes * 2 + 1, '\\');
            } else {
                line.append(backslashes, '\\');
            }
            backslashes = 0;
            line += c;
        }
        // A run at the end stands before the closing quote. In "C:\my dir\" the last backslash is
        // doubled, since a single one would escape that quote and run the argument into the next.
        line.append(backslashes * 2, '\\');
        line += '"';
    }
    return line;
}

std::expected<void, PrinterError> print_windows_raw(const std::string& share_name,
                                                    const Bytes& bytes,
                                                    const PrinterPrograms& programs) {
    // An empty job counts as printed, without a spool file or a child process.
    if (bytes.empty()) return {};
    auto spool = SpoolFile::create(bytes);
    if (!spool)
        return std::unexpected(
            PrinterError::connection(fmt::format("Cannot write temp file: {}", spool.error())));
    ProgramRun run{programs.powershell, raw_print_arguments(),
                   {{kSpoolPathVariable, spool->path()}, {kPrinterNameVariable, share_name}},
                   std::nullopt, kPrintJobTimeout};
    auto output = run_program(run);
    // Removed before the result is examined, so the error returns below leave no spool file behind
    // either. The script needs it only at its start, where it reads the whole file into memory.
    spool->remove();
    // No output value means that the run itself failed. A program that ran but ended with a
    // nonzero status, such as the script's own exit 1, is handled after this with its error text.
    if (!output)
        return std::unexpected(PrinterError::connection(
            fmt::format("PowerShell print failed for {}: {}", decode::excerpt(share_name),
                        output.error())));
    // The error output may not be valid UTF-8, so it is decoded with replacements before it goes
    // into the message.
    if (output->exit_status != 0)
        return std::unexpected(PrinterError::connection(fmt::format(
            "Windows print failed for {}: {}", decode::excerpt(share_name),
            decode_utf8_lossy(output->err))));
    return {};
}

std::optional<WinPrinterInfo> parse_win_printer_line(std::string_view line) {
    // ConvertTo-Csv quotes every field and doubles a quote inside one, so a
    // comma inside quotes belongs to the name ("Caja, mostrador").
    std::vector<std::string> fields(1);
    // Commas separate fields only while this is false. The line "Caja ""A""","USB001" gives the
    // fields Caja "A" and USB001.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                // Steps over the second quote of a doubled pair, which would otherwise be taken as
                // the closing one.
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // A blank line yields a single empty field and is refused here. Columns after the second are
    // ignored.
    if (fields.size() < 2) return std::nullopt;
    return WinPrinterInfo{std::move(fields[0]), std::move(fields[1])};
}

std::vector<WinPrinterInfo> list_windows_printers(const PrinterPrograms& programs) {
    auto output = run_program({programs.powershell, list_printers_arguments(), {}, std::nullopt,
                               kListingTimeout});
    std::vector<WinPrinterInfo> printers;
    // A failed run gives an empty list, the same answer as a machine without printers.
    if (!output || output->exit_status != 0) return printers;
    auto lines = split_output_lines(decode_utf8_lossy(output->out));
    for (std::size_t i = 1; i < lines.size(); ++i)  // the first line is the CSV header
        if (auto printer = parse_win_printer_line(lines[i])) printers.push_back(std::move(*printer));
    return printers;
}

}  // namespace quor::printer
