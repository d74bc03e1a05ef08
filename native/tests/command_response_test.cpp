/*
 * Checks the exact text that a command's outcome is written as, and the texts, failure kinds and
 * kept answers of the errors. Tables pair a value built by one of the factory functions with the
 * string it must give, so key order, escaping and the form of numbers are all fixed. A success
 * fills result.data and leaves error null; a failure fills error and leaves result null, with
 * status and body present only when they were given. The AppError test stands apart: it asks the
 * errors directly and builds no response from them.
 */
#include "app/app_error.hpp"
#include "app/command_response.hpp"

#include <gtest/gtest.h>

using namespace quor;
using nlohmann::json;

// Compared as text because parsing would hide the order of keys. Data held as json goes out
// sorted, so {"b":1,"a":2} is written with a first, while the error's own keys keep the order
// message, kind, status, body. The text given to success_raw goes in as it stands, with "success"
// still before "bytes_sent".
TEST(CommandResponse, WritesErrorFirstAndBothKeysAlways) {
    struct Case {
        CommandResponse response;
        std::string expected;
    };
    const Case cases[] = {
        {CommandResponse::success(json()), R"({"error":null,"result":{"data":null}})"},
        {CommandResponse::success(json::array()), R"({"error":null,"result":{"data":[]}})"},
        {CommandResponse::success(json::parse(R"({"b":1,"a":2})")),
         R"({"error":null,"result":{"data":{"a":2,"b":1}}})"},
        {CommandResponse::success(json::parse("[1.5,2]")),
         R"({"error":null,"result":{"data":[1.5,2]}})"},
        {CommandResponse::failure("HTTP API error: HTTP 401 \u2014 Unauthorized",
                                  FailureKind::HttpStatus, 401),
         "{\"error\":{\"message\":\"HTTP API error: HTTP 401 \u2014 Unauthorized\",\"kind\":"
         "\"http_status\",\"status\":401},\"result\":null}"},
        {CommandResponse::failure(
             {"HTTP API error: HTTP 409 \u2014 dup", FailureKind::HttpStatus, 409,
              json::parse(R"({"message":"dup","errorCode":"DUPLICATE_ITEM"})")}),
         "{\"error\":{\"message\":\"HTTP API error: HTTP 409 \u2014 dup\",\"kind\":"
         "\"http_status\",\"status\":409,\"body\":{\"errorCode\":\"DUPLICATE_ITEM\",\"message\":"
         "\"dup\"}},\"result\":null}"},
        {CommandResponse::failure("Camión \"rojo\"\n"),
         "{\"error\":{\"message\":\"Camión \\\"rojo\\\"\\n\",\"kind\":\"other\"},\"result\":null}"},
        {CommandResponse::success_raw(R"({"success":true,"bytes_sent":3})"),
         R"({"error":null,"result":{"data":{"success":true,"bytes_sent":3}}})"},
    };
    for (const auto& c : cases) {
        // The rows are const and shared by both checks, so the text is taken from a copy and the
        // row itself stays whole.
        EXPECT_EQ(c.response.to_json_text(), c.expected);
        // Taken from the response's own text: the same envelope.
        EXPECT_EQ(CommandResponse(c.response).take_json_text(), c.expected);
    }
}

// Plain json would sort the keys and put bytes_sent before success; ordered_json keeps them as
// inserted, and the response must not lose that by converting it.
TEST(CommandResponse, OrderedRecordsKeepTheirDeclarationOrder) {
    nlohmann::ordered_json record;
    record["success"] = true;
    record["bytes_sent"] = 142;
    EXPECT_EQ(CommandResponse::success(record).to_json_text(),
              R"({"error":null,"result":{"data":{"success":true,"bytes_sent":142}}})");
}

TEST(CommandResponse, MalformedUtf8DoesNotThrow) {
    // \xff can't occur in UTF-8, and nlohmann's dump throws on such a string unless told to
    // replace or skip the byte. Only the absence of an exception is checked, not the text written.
    std::string bad = "ok \xff end";
    EXPECT_NO_THROW(CommandResponse::failure(bad).to_json_text());
}

// The kind can't be read off the text: http_status and unsupported_method both begin "HTTP API
// error: ", yet one is HttpStatus and the other InvalidArgs. Likewise http_request gives the same
// text whether its kind is the default Other or a passed Unreached.
TEST(AppError, DisplayTextsAndFailureKinds) {
    struct Case {
        AppError error;
        std::string text;
        FailureKind kind;
    };
    const Case cases[] = {
        {AppError::http_request("x"), "HTTP request failed: x", FailureKind::Other},
        {AppError::http_request("x", FailureKind::Unreached), "HTTP request failed: x",
         FailureKind::Unreached},
        {AppError::json_serialization("x"), "JSON serialization error: x", FailureKind::InvalidAnswer},
        {AppError::io("x"), "IO error: x", FailureKind::Other},
        // Nothing is sent without a login.
        {AppError::token_not_found(), "Token not found: Token not found",
         FailureKind::RefusedByProgram},
        {AppError::store_not_found(), "Store not found: Store not found",
         FailureKind::RefusedByProgram},
        {AppError::http_status(500, "HTTP 500"), "HTTP API error: HTTP 500", FailureKind::HttpStatus},
        {AppError::unsupported_method("head"), "HTTP API error: Unsupported HTTP method: head",
         FailureKind::InvalidArgs},
        {AppError::pdf_generation("x"), "PDF generation error: x", FailureKind::Other},
        {AppError::chrome_browser("x"), "Chrome browser error: x", FailureKind::Other},
        {AppError::printer("Connection failed: refused"), "Printer error: Connection failed: refused",
         FailureKind::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.display(), c.text);
        EXPECT_EQ(c.error.failure(), c.kind) << c.text;
    }
    EXPECT_EQ(AppError::http_status(500, "HTTP 500").status(), 500);
    // The answer's body goes with it, unless empty or larger than is kept.
    EXPECT_EQ(AppError::http_status(500, "HTTP 500", "Bad gateway").answer_body(), "Bad gateway");
    // An empty body counts as no body, so the caller sees nullopt and not an empty string.
    EXPECT_EQ(AppError::http_status(500, "HTTP 500", "").answer_body(), std::nullopt);
    // One byte over the limit drops the body altogether; it is not cut down to the part that would
    // fit.
    EXPECT_EQ(
        AppError::http_status(500, "HTTP 500", std::string(AppError::kept_body_bytes + 1, 'x'))
            .answer_body(),
        std::nullopt);
    // An error without an HTTP answer has no status at all, rather than a status of 0.
    EXPECT_EQ(AppError::http_request("x").status(), std::nullopt);
}
