/*
 * Binds three export commands to their names in the command table. Each body decodes its arguments
 * through CommandArgs and hands them to the export that does the work; the two CSV commands share
 * one template, which takes the record reader as a parameter.
 */
#include "export/export_commands.hpp"

#include "app/command_args.hpp"
#include "export/csv_download.hpp"
#include "export/inventory_records.hpp"
#include "export/pdf_export.hpp"
#include "export/price_records.hpp"

namespace quor {

namespace {

// One body for both reports: they differ only in the record they post.
template <class Record>
CommandBody csv_command(std::string name, std::string file_stem,
                        decode::Result<Record> (*read_record)(const nlohmann::json&)) {
    // The name and stem are moved into the closure because it outlives this function: the table
    // keeps it and runs it later.
    return [name = std::move(name), file_stem = std::move(file_stem), read_record](const App& app,
                                                 const nlohmann::json& args) -> CommandOutcome {
        CommandArgs call(name, args);
        QUOR_TRY(Record params, call.required("params", read_record));
        QUOR_TRY(std::string url, call.required("url", decode::text));
        QUOR_TRY(std::string business_id, call.required("businessId", decode::text));
        // The body is written again from the decoded record, not copied from args, so undeclared
        // fields are not posted.
        return download_csv(app, to_json_text(params), url, business_id, file_stem);
    };
}

}  // namespace

void register_export_commands(CommandTable& table) {
    table.add("gen_price_csv", CommandKind::Async,
              csv_command("gen_price_csv", "precios", &read_price_modify_dto));
    table.add("gen_inventory_csv", CommandKind::Async,
              csv_command("gen_inventory_csv", "inventario", &read_inventory_bulk_dto));
    table.add("generate_pdf", CommandKind::Async,
              [](const App& app, const nlohmann::json& args) -> CommandOutcome {
                  CommandArgs call("generate_pdf", args);
                  QUOR_TRY(std::string html, call.required("htmlContent", decode::text));
                  // The settings are read at each call, not once at registration.
                  return generate_pdf(app, html, PdfExportSettings::from_environment());
              });
}

}  // namespace quor
