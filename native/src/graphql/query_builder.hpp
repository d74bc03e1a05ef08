#pragma once
// Turns a QueryParams description into the one GraphQL query document the
// back-office proxy runs: the table with its where filter, custom filter parts,
// paging and ordering, the selected fields, and the row count of the same
// table through its _aggregate field (the page pages with it).
//
// The text is assembled exactly as the proxy and its tests expect, blanks
// included. Variable definitions come in the order they were first defined
// (the variables map in key order, then operators in list order).

#include "graphql/query_params.hpp"

#include <expected>
#include <string>

namespace quor {

// Fails only for a where, whereAggregate or _or entry that names its field,
// operation and variable but carries no value: silently dropping it would
// widen the read (a dropped business or "deleted" condition returns rows the
// screen must not show). Every other incomplete or unknown entry is skipped.
std::expected<std::string, std::string> build_query_text(const QueryParams& params);

}  // namespace quor
