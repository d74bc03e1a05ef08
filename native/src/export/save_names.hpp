#pragma once
// The file names the export save dialogs propose, so that the user can accept
// the dialog as it opens and still get a file with its extension (the chosen
// path is used as it stands: nothing is appended to it).

#include <ctime>
#include <string>
#include <string_view>

namespace quor {

// "inventario" + 17/12/2026 + "csv" -> "inventario-2026-12-17.csv".
std::string dated_file_name(std::string_view stem, const std::tm& local_day,
                            std::string_view extension);

// Today on the user's calendar (the process's time zone).
std::tm local_today();

// The document's <title> as a file name with ".pdf": characters no file name
// may hold are dropped, and a document without a usable title is "documento.pdf".
std::string pdf_file_name(std::string_view html);

}  // namespace quor
