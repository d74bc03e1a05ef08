// The GraphQL query text built from the page's descriptions, byte for byte.

#include "graphql/query_builder.hpp"
#include "graphql/query_params.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace quor;
using nlohmann::json;

namespace {

// Covers the operator kinds a page combines in one query. nlohmann turns a brace list into an
// object when each element is a pair starting with a string, and into an array otherwise, so the
// three field names form an array. Its objects sort their keys, so the order in which the
// variables are written here is lost.
json buyers_description() {
    return {
        {"queryName", "getBuyers"},
        {"tableName", "people_buyers"},
        {"fields", {"id", "name", "addresses { street city }"}},
        {"variables",
         {{"businessId", "b1"},
          {"deleted", false},
          {"buyerName", "%ana%"},
          {"buyerLastName", "%ana%"}}},
        {"operators",
         {
             {{"operator", "where"},
              {"fieldName", "deleted"},
              {"operation", "_eq"},
              {"variableName", "$deleted"},
              {"variableValue", false},
              {"type", "Boolean"}},
             {{"operator", "whereAggregate"},
              {"fieldName", "deleted"},
              {"operation", "_eq"},
              {"variableName", "$deleted"},
              {"variableValue", false},
              {"type", "Boolean"}},
             {{"operator", "_or"},
              {"fieldName", "name"},
              {"operation", "_ilike"},
              {"variableName", "$buyerName"},
              {"variableValue", "%ana%"},
              {"type", "String"}},
             {{"operator", "_or"},
              {"fieldName", "lastName"},
              {"operation", "_ilike"},
              {"variableName", "$buyerLastName"},
              {"variableValue", "%ana%"},
              {"type", "String"}},
             {{"operator", "customWhere"},
              {"fieldName", "addresses"},
              {"variableValue", "isMain: {_eq: true}"}},
             {{"operator", "order_by"}, {"fieldName", "createdAt"}, {"value", "desc"}},
             {{"operator", "limit"}, {"variableValue", 10}},
             {{"operator", "offset"}, {"variableValue", 0}},
         }},
        {"hasBusiness", true},
        {"hasPagination", true},
    };
}

// Runs both stages as one. The "undecodable: " prefix tells a description that failed to decode
// from one that the builder refused, so a test expecting a builder error cannot pass on a decoding
// error.
std::expected<std::string, std::string> build(const json& description) {
    auto params = decode_query_params(description);
    if (!params) return std::unexpected("undecodable: " + params.error());
    return build_query_text(*params);
}

// A small description: table "t", fields ["id"], no operators, no variables.
json minimal(json changes) {
    // Holds all seven members a description has, so that a test changing one of them does not fail
    // over another that is missing.
    json description = {{"queryName", "q"},
                        {"tableName", "t"},
                        {"fields", {"id"}},
                        {"operators", json::array()},
                        {"variables", json::object()},
                        {"hasBusiness", false},
                        {"hasPagination", false}};
    // update replaces whole top-level members and does not merge into them: given operators take
    // the place of the empty array. It throws on anything but an object, and minimal({}) passes
    // null, hence the check.
    if (changes.is_object()) description.update(changes);
    return description;
}

// The json parameter turns the braces into one finished object before the enclosing list sees
// them, so nlohmann cannot read the nested lists in another way.
json op(json members) {
    return members;
}

}  // namespace

// The where filter reaches only the row query and whereAggregate only the count, while the
// business condition goes into both. The _or and customWhere entries do not narrow the count.
// $deleted serves two operators but is defined once, and limit and offset are written before
// order_by although the description lists them after it.
TEST(QueryBuilder, WorkedExample) {
    // Definitions come in the order they were first defined: the variables in key order.
    EXPECT_EQ(
        build(buyers_description()).value(),
        "query getBuyers ($businessId: String!, $buyerLastName: String!, $buyerName: String!, "
        "$deleted: Boolean!) { people_buyers(where:{deleted: { _eq: $deleted }, businessId: {_eq: "
        "$businessId}, _or: [{ name: { _ilike: $buyerName } }, { lastName: { _ilike: "
        "$buyerLastName } }] "
        ",addresses: {isMain: {_eq: true}}} ,limit: 10, offset: 0, order_by: {createdAt: desc}) { "
        "id name "
        "addresses { street city } } people_buyers_aggregate(where:{deleted: { _eq: $deleted }, "
        "businessId: "
        "{_eq: $businessId}}) { aggregate { count } } }");

    // Without variables the brackets after the query's name disappear but both spaces around them
    // stay. hasPagination is still true here, yet the text has the same shape as the plain one in
    // EdgeCases, where it is false.
    json bare = buyers_description();
    bare["operators"] = json::array();
    bare["variables"] = json::object();
    bare["hasBusiness"] = false;
    EXPECT_EQ(build(bare).value(),
              "query getBuyers  { people_buyers(where:{ } ) { id name addresses { street city } } "
              "people_buyers_aggregate { aggregate { count } } }");
}

// In the case on variable types, null gives a type without "!", so that the variable may stay
// null. An array's type follows its element only when there is exactly one: [1] becomes [Int]!,
// while [1, 2] and the empty array become [String]!. An object counts as String!.
TEST(QueryBuilder, EdgeCases) {
    // Operators can change definitions. $ids is first inferred as [String]! from two elements,
    // then the where entry's type makes it [uuid!]!, keeping the outer "!". The _or entry with
    // value 3 leaves $n as String!. $min is not among the variables, so the where entry itself
    // defines it as Int, without "!".
    struct Case {
        std::string name;
        json description;
        std::string query;
    };
    // What follows the definitions when no operator has an effect. It starts with a space, so
    // "query q " plus this text has two spaces, as the builder writes them. In the case on limits,
    // 10 is replaced by 25 and the later 2.5 changes nothing, which leaves limit: 25.
    const std::string plain_tail = " { t(where:{ } ) { id } t_aggregate { aggregate { count } } }";
    const std::vector<Case> cases = {
        {"hasBusiness without a $businessId: no business condition",
         minimal({{"hasBusiness", true}}), "query q " + plain_tail},
        {"hasBusiness with the variable only",
         minimal({{"hasBusiness", true}, {"variables", {{"businessId", "x"}}}}),
         "query q ($businessId: String!) { t(where:{businessId: {_eq: $businessId} } ) { id } "
         "t_aggregate(where:{businessId: {_eq: $businessId}}) { aggregate { count } } }"},
        {"variable types: null without !, empty and long arrays, one-element arrays, fractions",
         minimal({{"variables",
                   {{"a", nullptr},
                    {"b", json::array()},
                    {"c", {1, 2}},
                    {"d", {1}},
                    {"e", 2.5},
                    {"f", {true}},
                    {"g", {1.5}},
                    {"h", {"x"}},
                    {"i", 7},
                    {"j", {{"k", 1}}}}}}),
         "query q ($a: String, $b: [String]!, $c: [String]!, $d: [Int]!, $e: Float!, $f: "
         "[Boolean]!, "
         "$g: [Float]!, $h: [String]!, $i: Int!, $j: String!)" +
             plain_tail},
        {"where replaces a defined type and keeps the !; _or leaves it",
         minimal({{"variables", {{"ids", {1, 2}}, {"n", "x"}}},
                  {"operators",
                   {op({{"operator", "where"},
                        {"fieldName", "id"},
                        {"operation", "_in"},
                        {"variableName", "$ids"},
                        {"variableValue", {1, 2}},
                        {"type", "[uuid!]"}}),
                    op({{"operator", "_or"},
                        {"fieldName", "name"},
                        {"operation", "_eq"},
                        {"variableName", "$n"},
                        {"variableValue", 3}})}}}),
         "query q ($ids: [uuid!]!, $n: String!) { t(where:{id: { _in: $ids }, _or: [{ name: { _eq: "
         "$n } }] } ) "
         "{ id } t_aggregate { aggregate { count } } }"},
        {"a where variable not in the map is defined without !, type inferred",
         minimal({{"operators",
                   {op({{"operator", "where"},
                        {"fieldName", "qty"},
                        {"operation", "_gt"},
                        {"variableName", "$min"},
                        {"variableValue", 3}})}}}),
         "query q ($min: Int) { t(where:{qty: { _gt: $min } } ) { id } t_aggregate { aggregate { "
         "count } } }"},
        {"limits: the last whole number wins, negative kept, fraction ignored",
         minimal({{"operators",
                   {op({{"operator", "limit"}, {"variableValue", 10}}),
                    op({{"operator", "limit"}, {"variableValue", 25}}),
                    op({{"operator", "limit"}, {"variableValue", 2.5}}),
                    op({{"operator", "offset"}, {"variableValue", -1}}),
                    op({{"operator", "offset"}, {"variableValue", 18446744073709551615u}})}}}),
         "query q  { t(where:{ } ,limit: 25, offset: -1) { id } t_aggregate { aggregate { count } "
         "} }"},
        {"customWhere: without value skipped, same field grouped, aggregate part joined with a "
         "comma",
         minimal({{"variables", {{"businessId", "b"}}},
                  {"hasBusiness", true},
                  {"operators",
                   {op({{"operator", "customWhere"}, {"fieldName", "f"}}),
                    op({{"operator", "customWhere"},
                        {"fieldName", "f"},
                        {"variableValue", "a: {_eq: 1}"}}),
                    op({{"operator", "customWhere"}, {"fieldName", "g"}, {"variableValue", true}}),
                    op({{"operator", "customWhere"},
                        {"fieldName", "f"},
                        {"variableValue", "b: {_eq: 2}"}}),
                    op({{"operator", "customWhereAggregate"},
                        {"fieldName", "v"},
                        {"variableValue", "id: {_in: $variantId}"}})}}}),
         "query q ($businessId: String!) { t(where:{businessId: {_eq: $businessId} ,f: {a: {_eq: "
         "1}, b: {_eq: 2}}, "
         "g: {true}} ) { id } t_aggregate(where:{businessId: {_eq: $businessId},v: {id: {_in: "
         "$variantId}}}) "
         "{ aggregate { count } } }"},
        {"only a custom aggregate part",
         minimal({{"operators",
                   {op({{"operator", "customWhereAggregate"},
                        {"fieldName", "v"},
                        {"variableValue", "x: 1"}})}}}),
         "query q  { t(where:{ } ) { id } t_aggregate(where:{v: {x: 1}}) { aggregate { count } } "
         "}"},
        {"order_by: without value skipped, two-part names nested, distinct last wins",
         minimal({{"operators",
                   {op({{"operator", "order_by"}, {"fieldName", "createdAt"}}),
                    op({{"operator", "order_by"}, {"fieldName", "owner.name"}, {"value", "asc"}}),
                    op({{"operator", "order_by"}, {"fieldName", "id"}, {"value", "desc"}}),
                    op({{"operator", "distinct"}, {"fieldName", "a"}}),
                    op({{"operator", "distinct"}, {"fieldName", "b"}})}}}),
         "query q  { t(where:{ } ,distinct_on: b, order_by: {owner: {name: asc}, id: desc}) { id } "
         "t_aggregate { aggregate { count } } }"},
        {"customFieldWhere rewrites the matching field only",
         minimal({{"fields", {"id", "items { id qty }", "tags"}},
                  {"operators",
                   {op({{"operator", "customFieldWhere"},
                        {"fieldName", "items"},
                        {"variableValue", "deleted: {_eq: false}"}}),
                    op({{"operator", "customFieldWhere"}, {"fieldName", "tags"}})}}}),
         "query q  { t(where:{ } ) { id items(where:{deleted: {_eq: false}}) { id qty } "
         "tags(where:{}) } "
         "t_aggregate { aggregate { count } } }"},
        {"unknown kinds and incomplete entries are skipped",
         minimal({{"operators",
                   {op({{"operator", "WHERE"},
                        {"fieldName", "a"},
                        {"operation", "_eq"},
                        {"variableName", "$a"},
                        {"variableValue", 1}}),
                    op({{"operator", "where"},
                        {"operation", "_eq"},
                        {"variableName", "$a"},
                        {"variableValue", 1}}),
                    op({{"operator", "limit"}, {"variableValue", "10"}})}}}),
         "query q " + plain_tail},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since the entries all fail on the same lines.
        SCOPED_TRACE(c.name);
        // Decoding runs here too, so the entries that are skipped must first decode. A where
        // without fieldName passes decoding and is left out only by the builder, "WHERE" is
        // unknown because kinds are matched by case, and the limit "10" is ignored because it is a
        // string.
        auto query = build(c.description);
        ASSERT_TRUE(query) << query.error();
        // The comparison covers every space and comma. In the customWhere case both conditions on
        // f end up in one group, f: {a: {_eq: 1}, b: {_eq: 2}}, although an entry for g stands
        // between them; the group keeps the place of its first entry with a value.
        EXPECT_EQ(*query, c.query);
    }
}

// A customWhere or order_by without its value is simply skipped, but dropping one of these three
// filters would return rows that the page meant to exclude, such as deleted ones. The whole query
// is refused instead.
TEST(QueryBuilder, FilterWithoutValueFailsInsteadOfWideningTheRead) {
    for (std::string kind : {"where", "whereAggregate", "_or"}) {
        SCOPED_TRACE(kind);
        // The value is missing in two ways, left out or null, and both must fail alike. Everything
        // else a filter needs is present, so nothing but the value can cause the error.
        for (json value_member : {json::object(), json{{"variableValue", nullptr}}}) {
            json entry = {{"operator", kind},
                          {"fieldName", "deleted"},
                          {"operation", "_eq"},
                          {"variableName", "$deleted"},
                          {"type", "Boolean"}};
            // The empty object adds nothing, which leaves the member out; the other one sets it to
            // null.
            entry.update(value_member);
            auto query = build(minimal({{"operators", {entry}}}));
            ASSERT_FALSE(query);
            // The text names the kind and the field, so that the faulty entry can be found among
            // several filters.
            EXPECT_EQ(query.error(),
                      "Invalid query: the " + kind + " filter on \"deleted\" has no variableValue");
        }
    }
    // The field's name quoted in the text is cut, as every argument a command echoes.
    json huge = {{"operator", "where"},
                 {"fieldName", std::string(10 * 1024 * 1024, 'f')},
                 {"operation", "_eq"},
                 {"variableName", "$deleted"},
                 {"type", "Boolean"}};
    // The name alone is 10 MiB, so an error under 400 bytes proves that it was shortened before
    // being quoted.
    auto query = build(minimal({{"operators", {huge}}}));
    ASSERT_FALSE(query);
    EXPECT_LT(query.error().size(), 400u);
}

TEST(QueryParamsRecord, DecodesObjectsAndArraysAndNamesTheRecordInErrors) {
    // Records may also come as arrays, read by position: query name, table name, fields,
    // operators, variables and two booleans. Inside an operator the kind stands fifth, after
    // field, operation, variable and value. The two nulls at its end count as absent, so $f keeps
    // the type Int! inferred from the value 1.
    auto from_array = decode_query_params(
        json::array({"q",
                     "t",
                     {"id"},
                     {json::array({"f", "_eq", "$f", 1, "where", nullptr, nullptr})},
                     {{"f", 1}},
                     false,
                     true}));
    ASSERT_TRUE(from_array) << from_array.error();
    EXPECT_EQ(build_query_text(*from_array).value(),
              "query q ($f: Int!) { t(where:{f: { _eq: $f } } ) { id } t_aggregate { aggregate { "
              "count } } }");

    // The reason is compared as a whole, so the texts are part of what the decoder promises. An
    // array with eight elements is refused just like one with two, and an empty array does not
    // pass for an empty map of variables.
    struct Case {
        json value;
        std::string reason;
    };
    // The operator has a field name but no kind. The error names only the missing member, not the
    // position of the entry in the list.
    json no_operator = minimal({{"operators", {{{"fieldName", "a"}}}}});
    json no_fields = minimal({});
    // minimal can add or replace members but not remove them, so the field is erased afterwards.
    no_fields.erase("fields");
    const std::vector<Case> cases = {
        {"text", "invalid type: string \"text\", expected struct QueryParams"},
        {json::array({"q", "t"}), "invalid length 2, expected struct QueryParams with 7 elements"},
        {json::array({"q", "t", {"id"}, json::array(), json::object(), false, true, "x"}),
         "invalid length 8, expected struct QueryParams with 7 elements"},
        {no_fields, "missing field `fields`"},
        {no_operator, "missing field `operator`"},
        {minimal({{"operators", {5}}}), "invalid type: integer `5`, expected struct Operator"},
        {minimal({{"variables", json::array()}}), "invalid type: sequence, expected a map"},
        {minimal({{"hasBusiness", "yes"}}), "invalid type: string \"yes\", expected a boolean"},
    };
    for (const auto& c : cases) {
        auto decoded = decode_query_params(c.value);
        // Prints the offending value, because this loop sets no trace that would name the case.
        ASSERT_FALSE(decoded) << c.value;
        EXPECT_EQ(decoded.error(), c.reason);
    }
}

// The text must be GraphQL a server can read: parsed by the reference parser
// (the `graphql` package the fake back office already installs).
TEST(QueryBuilder, CustomFieldWhereOutputParsesAsGraphql) {
    // The same description as in EdgeCases, where the text is only compared with a fixed string.
    // Here a real parser has to accept it, including the empty tags(where:{}) that an entry
    // without a value produces.
    auto query =
        build(minimal({{"fields", {"id", "items { id qty }", "tags"}},
                       {"operators",
                        {op({{"operator", "customFieldWhere"},
                             {"fieldName", "items"},
                             {"variableValue", "deleted: {_eq: false}"}}),
                         op({{"operator", "customFieldWhere"}, {"fieldName", "tags"}})}}}));
    ASSERT_TRUE(query) << query.error();
    // QUOR_REPO_DIR has to be a macro holding a string literal, since it is joined to the next
    // literal at compile time. The command changes into this directory because node looks for the
    // graphql package from the working directory when run with -e.
    std::string dir = QUOR_REPO_DIR "/fake-backoffice";
    // The script is placed between double quotes for the shell, so it uses only single quotes and
    // holds no dollar sign or backtick. parse throws on a syntax error, and then "parsed" is never
    // printed.
    std::string script =
        "const { parse } = require('graphql');"
        "let text = '';"
        "process.stdin.on('data', (d) => (text += d));"
        "process.stdin.on('end', () => { parse(text); console.log('parsed'); });";
    // Error output is merged into the normal output, so a parser's complaint ends up in the text
    // that the final check prints.
    std::string command = "cd '" + dir + "' && node -e \"" + script + "\" 2>&1";
    // Single quotes keep the shell from expanding $ names in the query, which works as long as the
    // query holds no single quote itself. printf with '%s' writes the text as it is, without
    // reading percent signs or backslashes as formatting.
    FILE* node = ::popen(("printf '%s' '" + *query + "' | (" + command + ")").c_str(), "r");
    ASSERT_NE(node, nullptr);
    std::string out;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, node)) out.append(buffer, n);
    ::pclose(node);
    // The exit status is not looked at; the output decides. It must be this one line exactly, so a
    // missing node or package fails the test as well.
    EXPECT_EQ(out, "parsed\n") << *query;
}
