/*
 * Writes one GraphQL query text from a QueryParams: the rows of a table, and beside them a count
 * from its "_aggregate" field. The builder first turns the variables into definitions, then walks
 * the operators once per kind, each pass leaving finished fragments in its own member, and at the
 * end text() joins the fragments. Values of named variables are never written into the text, only
 * their names and types; custom filters, limit and offset are written in directly. A named filter
 * without a value stops the build with an error.
 */
#include "graphql/query_builder.hpp"

#include "app/json_decode.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace quor {

using nlohmann::json;

namespace {

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

std::string scalar_type(const json& value) {
    // Floats are tested before numbers in general, because is_number also holds for them. Null and
    // objects end up as String.
    if (value.is_boolean()) return "Boolean";
    if (value.is_number_float()) return "Float";
    if (value.is_number()) return "Int";
    return "String";
}

// An array's type is decided by its element only when it has exactly one.
std::string inferred_type(const std::optional<std::string>& given, const json& value) {
    // A type given by the page wins over the guess. Without one, [5] becomes "[Int]", while [] and
    // [5, 6] become "[String]".
    if (given) return *given;
    if (value.is_array()) return value.size() == 1 ? "[" + scalar_type(value[0]) + "]" : "[String]";
    return scalar_type(value);
}

// How a value is written into raw filter text: texts without quotes.
std::string value_text(const std::optional<json>& value) {
    // An absent value, null, an array or an object gives an empty text.
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    if (value->is_boolean() || value->is_number()) return value->dump();
    return {};
}

std::string trim(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// The inner selection of a field: between its first "{" and the next "}".
std::string inner_selection(std::string_view field) {
    // A missing brace on either side gives an empty text, which custom_field_where takes as no
    // selection.
    auto open = field.find('{');
    if (open == std::string_view::npos) return {};
    auto close = field.find('}', open + 1);
    if (close == std::string_view::npos) return {};
    return trim(field.substr(open + 1, close - open - 1));
}

// One entry of the query's variable list. The name includes its "$"; required adds "!" after the
// type.
struct Definition {
    std::string name;
    std::string type;
    bool required;
};

// Holds the fragments of a single query. Passes append to the members, so build is meant to run
// once per object.
class QueryBuilder {
  public:
    explicit QueryBuilder(const QueryParams& params) : params_(params) {}

    std::expected<std::string, std::string> build() {
        // Comes first, because the filter passes look up these definitions to refine a type or to
        // find $businessId.
        define_variables();
        if (auto e = where("where", where_groups_); !e) return std::unexpected(e.error());
        if (auto e = or_group(); !e) return std::unexpected(e.error());
        if (auto e = where("whereAggregate", aggregate_groups_); !e)
            return std::unexpected(e.error());
        custom_where("customWhere", custom_parts_);
        custom_where("customWhereAggregate", custom_aggregate_parts_);
        // A copy, since custom_field_where rewrites entries and params_ is const.
        fields_ = params_.fields;
        custom_field_where();
        order_by();
        limit_offset("limit", limit_);
        limit_offset("offset", offset_);
        distinct();
        return text();
    }

  private:
    // Gives null for an unknown name. The pointer is valid only until the next push_back into
    // definitions_.
    Definition* find_definition(const std::string& name) {
        auto it = std::find_if(definitions_.begin(), definitions_.end(),
                               [&](const Definition& d) { return d.name == name; });
        return it == definitions_.end() ? nullptr : &*it;
    }

    template <class Fn>
    void each(std::string_view kind, Fn&& fn) const {
        for (const auto& op : params_.operators)
            if (op.kind == kind) fn(op);
    }

    void define_variables() {
        // The page's keys come without "$", while operators' variable names must carry it to match
        // here. A null value gives an optional String: {"id": 5, "note": null} defines "$id: Int!"
        // and "$note: String".
        for (const auto& [key, value] : params_.variables.items())
            definitions_.push_back(
                {"$" + key, inferred_type(std::nullopt, value), !value.is_null()});
    }

    // Operators lacking any of the three are skipped silently by where and or_group. It must be
    // checked before require_value, which reads field_name without testing it.
    static bool names_variable(const Operator& op) {
        return op.field_name && op.operation && op.variable_name;
    }

    static std::expected<void, std::string> require_value(const Operator& op) {
        if (op.variable_value) return {};
        return std::unexpected(
            fmt::format("Invalid query: the {} filter on \"{}\" has no variableValue", op.kind,
                        decode::excerpt(*op.field_name)));
    }

    std::expected<void, std::string> where(std::string_view kind,
                                           std::vector<std::string>& groups) {
        std::vector<std::string> conditions;
        for (const auto& op : params_.operators) {
            if (op.kind != kind || !names_variable(op)) continue;
            if (auto ok = require_value(op); !ok) return ok;
            std::string type = inferred_type(op.type, *op.variable_value);
            // The filter's type replaces the one guessed from the variables, so a page can turn
            // "$id: Int!" into "$id: bigint!". A variable known only from a filter is added as
            // optional.
            if (Definition* existing = find_definition(*op.variable_name))
                existing->type = std::move(type);  // the required flag stays
            else
                definitions_.push_back({*op.variable_name, std::move(type), false});
            conditions.push_back(
                fmt::format("{}: {{ {}: {} }}", *op.field_name, *op.operation, *op.variable_name));
        }
        // Added even when there are no other conditions, and in both the row and the aggregate
        // pass, so the count covers the same business as the rows.
        if (params_.has_business && find_definition("$businessId"))
            conditions.push_back("businessId: {_eq: $businessId}");
        if (!conditions.empty()) groups.push_back(join(conditions, ", "));
        return {};
    }

    std::expected<void, std::string> or_group() {
        std::vector<std::string> items;
        for (const auto& op : params_.operators) {
            if (op.kind != "_or" || !names_variable(op)) continue;
            if (auto ok = require_value(op); !ok) return ok;
            // Unlike where, an existing definition is left as it is, type included.
            if (!find_definition(*op.variable_name))
                definitions_.push_back(
                    {*op.variable_name, inferred_type(op.type, *op.variable_value), false});
            items.push_back(fmt::format("{{ {}: {{ {}: {} }} }}", *op.field_name, *op.operation,
                                        *op.variable_name));
        }
        // Each operator becomes one alternative: filters on a and b give "_or: [{ a: { _eq: $x }
        // }, { b: { _eq: $y } }]".
        if (!items.empty()) or_groups_.push_back("_or: [" + join(items, ", ") + "]");
        return {};
    }

    void custom_where(std::string_view kind, std::vector<std::string>& parts) {
        std::vector<std::pair<std::string, std::vector<std::string>>> groups;  // first-seen order
        // Values for the same field are gathered into one object, because GraphQL forbids
        // repeating a key within one. Operators on "status" with the texts "_gt: 1" and "_lt: 9"
        // give "status: {_gt: 1, _lt: 9}".
        each(kind, [&](const Operator& op) {
            if (!op.field_name || !op.variable_value) return;
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const auto& g) { return g.first == *op.field_name; });
            if (group == groups.end()) group = groups.insert(groups.end(), {*op.field_name, {}});
            group->second.push_back(value_text(op.variable_value));
        });
        if (groups.empty()) return;
        std::vector<std::string> texts;
        for (const auto& [field, values] : groups)
            texts.push_back(field + ": {" + join(values, ", ") + "}");
        parts.push_back(join(texts, ", "));
    }

    void custom_field_where() {
        std::vector<const Operator*> filters;
        each("customFieldWhere", [&](const Operator& op) {
            if (op.field_name) filters.push_back(&op);
        });
        if (filters.empty()) return;
        for (auto& field : fields_) {
            for (const Operator* op : filters) {
                // The first filter whose name occurs in the field's text rewrites it, and later
                // filters are not tried on that field.
                if (field.find(*op->field_name) == std::string::npos) continue;
                // The standard argument form: "items(where:{…}) { … }". A field
                // without a selection of its own gets none (an empty one is no GraphQL).
                std::string selection = inner_selection(field);
                // The whole field text is replaced, so the selection has to be taken out
                // beforehand. With the filter text "qty: {_gt: 0}", "items { id }" becomes
                // "items(where:{qty: {_gt: 0}}) { id }".
                field = fmt::format("{}(where:{{{}}})", *op->field_name,
                                    value_text(op->variable_value));
                if (!selection.empty()) field += " { " + selection + " }";
                break;
            }
        }
    }

    void order_by() {
        std::vector<std::string> items;
        each("order_by", [&](const Operator& op) {
            if (!op.field_name || !op.value) return;
            const std::string& name = *op.field_name;
            auto dot = name.find('.');
            if (dot == std::string::npos) {
                items.push_back(name + ": " + *op.value);
                return;
            }
            // "a.b" orders by b of the relation a; later parts become siblings of b.
            std::vector<std::string> inner;
            size_t start = dot + 1;
            while (true) {
                auto next = name.find('.', start);
                // At the last part next is npos, and substr cuts the oversized length at the end
                // of the name. "a.b.c" with "asc" gives "a: {b: asc, c: asc}".
                inner.push_back(name.substr(start, next - start) + ": " + *op.value);
                if (next == std::string::npos) break;
                start = next + 1;
            }
            items.push_back(name.substr(0, dot) + ": {" + join(inner, ", ") + "}");
        });
        if (!items.empty()) order_parts_.push_back("order_by: {" + join(items, ", ") + "}");
    }

    void limit_offset(std::string_view kind, std::optional<std::string>& slot) {
        each(kind, [&](const Operator& op) {
            const auto& v = op.variable_value;
            // Anything but a whole number is ignored, including 10.0 and "10", and leaves the slot
            // as it was.
            if (!v || !v->is_number_integer()) return;
            // An unsigned value above 9223372036854775807 would not fit the signed read below, so
            // it is ignored too.
            if (v->is_number_unsigned() &&
                v->get<std::uint64_t>() >
                    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return;
            // Several operators of one kind overwrite each other, so the last usable one counts.
            slot = fmt::format("{}: {}", kind, v->get<std::int64_t>());
        });
    }

    void distinct() {
        each("distinct", [&](const Operator& op) {
            if (op.field_name) distinct_ = "distinct_on: " + *op.field_name;
        });
    }

    std::string text() const {
        const std::string& name = params_.query_name;
        const std::string& table = params_.table_name;

        // The _or group joins the other conditions as one more entry, so a row must meet them and
        // at least one alternative.
        std::vector<std::string> where_entries = where_groups_;
        if (!or_groups_.empty()) where_entries.push_back(join(or_groups_, ", "));
        std::string where_text = join(where_entries, ", ");

        std::string custom = join(custom_parts_, ", ");
        // The comma may follow an empty where text; GraphQL ignores commas, so "where:{ ,a: {_eq:
        // 1}}" is still valid.
        if (!custom.empty()) custom = "," + custom;

        std::vector<std::string> arguments;
        // The order is fixed as limit, offset, distinct_on, order_by, whatever the order of the
        // operators.
        for (const auto* slot : {&limit_, &offset_, &distinct_})
            if (*slot) arguments.push_back(**slot);
        if (!order_parts_.empty()) arguments.push_back(join(order_parts_, ", "));
        std::string argument_text = join(arguments, ", ");
        if (!argument_text.empty()) argument_text = "," + argument_text;

        std::vector<std::string> defs;
        for (const auto& d : definitions_)
            defs.push_back(d.name + ": " + d.type + (d.required ? "!" : ""));
        std::string definitions = defs.empty() ? "" : "(" + join(defs, ", ") + ")";

        // The operation's own brace stays open here, so that the aggregate can follow as a second
        // field. With table t, field id and limit 5 this part reads "Q  { t(where:{ }  ,limit: 5)
        // { id }".
        std::string main = name + " " + definitions + " { " + table + "(where:{" + where_text +
                           " " + custom + "} " + argument_text + ") { " + join(fields_, " ") + " }";

        // The count uses only the aggregate filters: row filters, limit and offset do not change
        // it. Without any filter the argument list is dropped altogether.
        std::string aggregate_where = join(aggregate_groups_, ", ");
        std::string aggregate_custom = join(custom_aggregate_parts_, ", ");
        std::string filter = aggregate_where.empty() || aggregate_custom.empty()
                                 ? aggregate_where + aggregate_custom
                                 : aggregate_where + "," + aggregate_custom;
        std::string aggregate =
            filter.empty() ? table + "_aggregate { aggregate { count } }"
                           : table + "_aggregate(where:{" + filter + "}) { aggregate { count } }";

        // The last brace closes the operation opened in main.
        return "query " + main + " " + aggregate + " }";
    }

    // Only a reference, so the params must outlive the builder.
    const QueryParams& params_;
    std::vector<Definition> definitions_;
    std::vector<std::string> where_groups_, or_groups_, aggregate_groups_;
    std::vector<std::string> custom_parts_, custom_aggregate_parts_, order_parts_;
    std::vector<std::string> fields_;
    std::optional<std::string> limit_, offset_, distinct_;
};

}  // namespace

std::expected<std::string, std::string> build_query_text(const QueryParams& params) {
    // A fresh builder for each call means no fragments carry over from one query to the next.
    return QueryBuilder(params).build();
}

}  // namespace quor
