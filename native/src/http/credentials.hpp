#pragma once
// The stored login that HTTP-based commands attach to their requests.

#include "app/app_error.hpp"
#include "app/app_services.hpp"
#include "http/http_client.hpp"

#include <expected>
#include <map>
#include <optional>
#include <string>

namespace quor {

// "token" of the store "settings.json" that the page opened. Never opens or
// loads a store itself: StoreNotFound when the page has not opened it,
// TokenNotFound when the value is missing or not a JSON text.
std::expected<std::string, AppError> get_token(const App& app);

// "businessId" of "settings.json" when it is a non-empty text.
std::optional<std::string> stored_business_id(const App& app);

// Credentials travel only over https, or plain http to this machine
// (localhost, 127.0.0.0/8 as an address literal, ::1).
bool may_carry_credentials(std::string_view url);

using CallerHeaders = std::map<std::string, std::string>;

// The standard headers in order — Content-Type: application/json, the bearer
// token, businessid — then the caller's; a caller header replaces a standard
// one of the same name (case-insensitive). The token and business id are left
// out when the URL may not carry credentials.
HeaderList standard_headers(const App& app, std::string_view url,
                            const std::optional<CallerHeaders>& caller);

}  // namespace quor
