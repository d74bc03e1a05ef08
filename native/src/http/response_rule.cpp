/*
 * Judges an answer in two ways. handle_response lets the status decide first and reads the body as
 * JSON only for 2xx, while the any_status functions ignore the status and fail only on a body that
 * is not JSON. Error texts are built by http_status_error_text, which looks for a message inside
 * the body and falls back to the body itself.
 */
#include "http/response_rule.hpp"
#include "app/json_compact.hpp"
#include "app/json_parse.hpp"

#include <cctype>

namespace quor {

using nlohmann::json;

namespace {

// Unicode white space, as far as it can appear in an answer body: ASCII
// spaces, NEL, NBSP and the U+2000 block, line/paragraph separators, U+3000.
bool is_blank(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || (c >= 0x09 && c <= 0x0d)) {
            ++i;
            continue;
        }
        auto rest = text.substr(i);
        auto starts = [&](std::string_view seq) { return rest.starts_with(seq); };
        if (starts("\xc2\x85") || starts("\xc2\xa0")) {
            i += 2;
            continue;
        }
        if (starts("\xe1\x9a\x80") || starts("\xe2\x80\xa8") || starts("\xe2\x80\xa9") ||
            starts("\xe2\x80\xaf") || starts("\xe2\x81\x9f") || starts("\xe3\x80\x80")) {
            i += 3;
            continue;
        }
        // U+2000 to U+200A are the bytes E2 80 80 to E2 80 8A; the zero width space U+200B (E2 80
        // 8B) is already outside and makes the text not blank.
        if (rest.size() >= 3 && rest[0] == '\xe2' && rest[1] == '\x80' &&
            static_cast<unsigned char>(rest[2]) >= 0x80 &&
            static_cast<unsigned char>(rest[2]) <= 0x8a) {
            i += 3;
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

std::string http_status_error_text(long status, std::string_view body) {
    std::string message;
    // A body that does not parse becomes null here, which is no object, so the raw body ends up as
    // the message.
    json parsed = parse_json(body).value_or(json());
    // Kept apart from an empty message: {"message":""} counts as found and gives just "HTTP 400",
    // not the raw body after it.
    bool found = false;
    if (parsed.is_object()) {
        auto it = parsed.find("message");
        if (it != parsed.end() && it->is_object()) {
            std::string joined;
            // With status 422, {"message":{"a":["x"],"b":["y","z"]}} gives the message "x. y. z";
            // entries that are not arrays, and elements that are not texts, are passed over.
            for (const auto& [key, value] : it->items()) {
                if (!value.is_array()) continue;
                for (const auto& element : value) {
                    if (!element.is_string()) continue;
                    if (found) joined += ". ";
                    joined += element.get<std::string>();
                    found = true;
                }
            }
            if (found) message = joined;
        } else if (it != parsed.end() && it->is_string()) {
            message = it->get<std::string>();
            found = true;
        }
    }
    if (!found) message = std::string(body);
    std::string text = "HTTP " + std::to_string(status);
    if (!message.empty()) text += " \u2014 " + message;
    return text;
}

json answer_body(std::string_view body) {
    auto parsed = parse_json(body);
    return parsed ? std::move(*parsed) : json(std::string(body));
}

std::expected<json, AppError> handle_response(const HttpResponse& response) {
    if (response.status < 200 || response.status > 299)
        return std::unexpected(AppError::http_status(
            response.status, http_status_error_text(response.status, response.body),
            response.body));
    // Must come before parsing, since an empty body (a 204, say) is not valid JSON and would turn
    // a success into an error.
    if (is_blank(response.body)) return json();
    auto parsed = parse_json(response.body);
    if (!parsed) return std::unexpected(AppError::json_serialization(parsed.error(), response.status));
    return std::move(*parsed);
}

std::expected<json, AppError> json_body_any_status(const HttpResponse& response) {
    auto parsed = parse_json(response.body);
    if (!parsed)
        return std::unexpected(AppError::http_request("error decoding response body",
                                                      FailureKind::InvalidAnswer, response.status));
    return std::move(*parsed);
}

std::expected<std::string, AppError> json_text_any_status(HttpResponse response) {
    // In ASCII, as the page's batch carries it (answers_json), in the one pass.
    auto text = compact_json_text(response.body, JsonCharacters::ascii);
    // Swapping with an empty string gives the buffer back at once, where clear() would usually
    // keep its capacity. Only the body goes; the status is still needed below.
    std::string().swap(response.body);
    if (!text)
        return std::unexpected(AppError::http_request("error decoding response body",
                                                      FailureKind::InvalidAnswer, response.status));
    return std::move(*text);
}

}  // namespace quor
