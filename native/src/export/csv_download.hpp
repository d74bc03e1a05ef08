#pragma once
// The body of gen_price_csv and gen_inventory_csv: asks where to save the
// report, posts the request record to the report's address with the stored
// token and the given business id, and streams a 2xx answer into the chosen
// file in constant memory. Progress goes out as "csv-generation".

#include "app/app_services.hpp"
#include "app/command_response.hpp"

#include <chrono>
#include <string>
#include <string_view>

namespace quor {

// body_json is the request record already written as its JSON text;
// file_stem names the report in the file the dialog proposes ("inventario").
// Every failure names its kind: the request's as the HTTP client judged it
// (with the status of an answer that began), "cancelled" for the dialog
// closed without a choice, "file_not_written" for the file.
CommandResponse download_csv(const App& app, const std::string& body_json, const std::string& url,
                             const std::string& business_id, std::string_view file_stem,
                             std::chrono::seconds stall_limit = HttpRequest::default_stall_limit);

}  // namespace quor
