#pragma once
// OAuth callbacks of the integrations arrive as links of the program's own
// scheme, for instance
//   quor:///integrations/mercadopago/success?business_id=42
//   quor://app/integrations/mercadolibre/error?error=access_denied
// and become the page events "{provider}-oauth-success" / "{provider}-oauth-error".

#include "app/app_services.hpp"
#include "plugins/plugin_services.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// Query pairs form-decoded ("+" is a space, percent escapes decoded, a name
// without "=" has the empty value); of repeated names the last one wins.
std::map<std::string, std::string> form_decode(std::string_view query);

struct DeepLinkEvent {
    std::string name;                // "{provider}-oauth-success" or "-error"
    nlohmann::ordered_json payload;  // provider, business_id | error, params
};

struct DeepLink {
    std::string url;                     // the normalised text of the URL
    bool integration = false;            // the path begins integrations/{provider}/{action}
    std::optional<DeepLinkEvent> event;  // only for the actions success and error
};

// nullopt when the text is not a URL.
std::optional<DeepLink> read_deep_link(std::string_view url);

// The listener of "deep-link://new-url": payload is a JSON array of URLs, of
// which the first is handled. Prints "Deep link received: {url}", emits the
// OAuth event and brings the window forward for every integrations link.
void handle_deep_link(EventSink& events, WindowControl& window, const nlohmann::json& payload);

}  // namespace quor
