#pragma once
// How to reach one printer, as the page sends it under "config": a record
// tagged by "type" ("tcp", "usb", "cups", "winUsb").

#include "app/json_decode.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace quor::printer {

struct TcpConfig {
    std::string host;
    std::uint16_t port = 0;
};
struct UsbConfig {  // a serial port
    std::string path;
    std::uint32_t baud_rate = 0;
};
struct CupsConfig {
    std::string printer_name;
};
struct WinUsbConfig {  // a printer of the Windows spooler
    std::string share_name;
};

using ConnectionConfig = std::variant<TcpConfig, UsbConfig, CupsConfig, WinUsbConfig>;

// baud_rate, printer_name and share_name are also read under their camelCase
// keys, which the page sends.
decode::Result<ConnectionConfig> read_connection_config(const nlohmann::json& value);

}  // namespace quor::printer
