// Answers the page's GraphQL reads from in-memory tables. It understands the
// documents the native query builder writes: one table with where (field
// comparisons, _or/_and/_not, nested relations), order_by, limit, offset and
// distinct_on, beside the table's _aggregate count; a condition may count a
// relation ({rel_aggregate: {count: {predicate: {_eq: 0}}}}).

import { Kind, parse } from 'graphql';

function valueOf(node, variables) {
  switch (node.kind) {
    case Kind.VARIABLE:
      return variables[node.name.value];
    case Kind.INT:
      return Number.parseInt(node.value, 10);
    case Kind.FLOAT:
      return Number.parseFloat(node.value);
    case Kind.STRING:
    case Kind.ENUM:
      return node.value;
    case Kind.BOOLEAN:
      return node.value;
    case Kind.NULL:
      return null;
    case Kind.LIST:
      return node.values.map((item) => valueOf(item, variables));
    case Kind.OBJECT:
      return Object.fromEntries(node.fields.map((field) => [field.name.value, valueOf(field.value, variables)]));
    default:
      throw new Error(`unsupported value ${node.kind}`);
  }
}

function likePattern(pattern, flags) {
  const escaped = String(pattern).replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replaceAll('%', '.*').replaceAll('_', '.');
  return new RegExp(`^${escaped}$`, flags);
}

// Each comparison takes its expected value once and answers a test of a row's value.
const comparisons = {
  _eq: (b) => (a) => a === b,
  _neq: (b) => (a) => a !== b,
  _gt: (b) => (a) => a > b,
  _gte: (b) => (a) => a >= b,
  _lt: (b) => (a) => a < b,
  _lte: (b) => (a) => a <= b,
  _in: (b) => (a) => Array.isArray(b) && b.includes(a),
  _nin: (b) => (a) => Array.isArray(b) && !b.includes(a),
  _like: (b) => {
    const pattern = likePattern(b, 's');
    return (a) => typeof a === 'string' && pattern.test(a);
  },
  _ilike: (b) => {
    const pattern = likePattern(b, 'is');
    return (a) => typeof a === 'string' && pattern.test(a);
  },
  _is_null: (b) => (a) => (a === null || a === undefined) === b,
};

/**
 * Tables by name whose rows are worked out the first time a read asks for
 * them: a read names one or two tables, and building the views of the others
 * (thousands of clients with their relations) would cost every read.
 */
export function lazyTables(readers) {
  const tables = {};
  for (const [name, read] of Object.entries(readers)) {
    let rows;
    Object.defineProperty(tables, name, { enumerable: true, get: () => (rows ??= read()) });
  }
  return tables;
}

// A where expression is taken apart once per query, not once per row.
const compiled = new WeakMap();

/** True when the row satisfies a Hasura-style boolean expression. */
export function matches(row, where) {
  if (!where) return true;
  if (typeof where !== 'object') return compile(where)(row);
  let test = compiled.get(where);
  if (!test) {
    test = compile(where);
    compiled.set(where, test);
  }
  return test(row);
}

function compile(where) {
  const tests = Object.entries(where).flatMap(([key, condition]) => {
    if (condition === undefined) return [];
    // A single object where a list is expected is a list of one, as GraphQL input coercion reads it.
    const parts = Array.isArray(condition) ? condition : [condition];
    if (key === '_or') return [(row) => parts.length === 0 || parts.some((part) => matches(row, part))];
    if (key === '_and') return [(row) => parts.every((part) => matches(row, part))];
    if (key === '_not') return [(row) => !matches(row, condition)];
    const ops = Object.keys(condition ?? {});
    if (ops.length > 0 && ops.every((op) => op in comparisons)) {
      // A comparison with an unset variable filters nothing, like an absent one.
      const checks = ops.filter((op) => condition[op] !== undefined).map((op) => comparisons[op](condition[op]));
      return [(row) => row !== null && row !== undefined && checks.every((check) => check(row[key]))];
    }
    return [
      (row) => {
        if (row === null || row === undefined) return false;
        const value = row[key];
        const relation = key.endsWith('_aggregate') && value === undefined ? row[key.slice(0, -'_aggregate'.length)] : undefined;
        if (Array.isArray(relation)) return aggregateMatches(relation, condition);
        return Array.isArray(value) ? value.some((item) => matches(item, condition)) : matches(value, condition);
      },
    ];
  });
  return (row) => tests.every((test) => test(row));
}

/** A relation's count condition: {count: {predicate: {_eq: 0}}}, optionally over rows that match `filter`. */
function aggregateMatches(rows, condition) {
  const { count } = condition ?? {};
  if (!count) return true;
  const counted = count.filter ? rows.filter((item) => matches(item, count.filter)) : rows;
  return matches({ count: counted.length }, { count: count.predicate ?? {} });
}

function compare(a, b) {
  if (a === b) return 0;
  if (a === null || a === undefined) return 1;
  if (b === null || b === undefined) return -1;
  return a < b ? -1 : 1;
}

function orderRows(rows, orderBy) {
  const terms = [];
  const collect = (spec, path) => {
    for (const [key, direction] of Object.entries(spec)) {
      if (direction && typeof direction === 'object') collect(direction, [...path, key]);
      else terms.push({ path: [...path, key], descending: String(direction).startsWith('desc') });
    }
  };
  for (const spec of [orderBy].flat()) collect(spec ?? {}, []);
  const read = (row, path) => path.reduce((value, key) => (value == null ? value : value[key]), row);
  return [...rows].sort((a, b) => {
    for (const { path, descending } of terms) {
      const order = compare(read(a, path), read(b, path));
      if (order !== 0) return descending ? -order : order;
    }
    return 0;
  });
}

function project(value, selectionSet, variables) {
  if (!selectionSet) return value;
  if (Array.isArray(value)) return value.map((item) => project(item, selectionSet, variables));
  if (value === null || typeof value !== 'object') return value ?? null;
  const out = {};
  for (const selection of selectionSet.selections) {
    if (selection.kind !== Kind.FIELD) continue;
    const name = selection.name.value;
    const key = selection.alias?.value ?? name;
    const args = argumentsOf(selection, variables);
    const relation = name.endsWith('_aggregate') ? value[name.slice(0, -'_aggregate'.length)] : undefined;
    if (value[name] === undefined && Array.isArray(relation)) {
      // A relation's aggregate, counted and summed over its rows at read time.
      const rows = args.where ? relation.filter((item) => matches(item, args.where)) : relation;
      out[key] = project(aggregateOf(rows, selection.selectionSet), selection.selectionSet, variables);
      continue;
    }
    let field = value[name];
    if (Array.isArray(field) && args.where) field = field.filter((item) => matches(item, args.where));
    out[key] = project(field ?? null, selection.selectionSet, variables);
  }
  return out;
}

const numeric = (value) => (value === null || value === undefined || value === '' ? null : Number(value));
const cents = (value) => Math.round(value * 100) / 100;

/** {aggregate: {count, sum, avg, max, min}} of rows, for the fields the selection names. */
function aggregateOf(rows, selectionSet) {
  const aggregateField = selectionSet?.selections.find((selection) => selection.kind === Kind.FIELD && selection.name.value === 'aggregate');
  const aggregate = { count: rows.length };
  for (const part of aggregateField?.selectionSet?.selections ?? []) {
    const kind = part.name?.value;
    if (!['sum', 'avg', 'max', 'min'].includes(kind)) continue;
    aggregate[kind] = {};
    for (const field of part.selectionSet?.selections ?? []) {
      const values = rows.map((row) => numeric(row[field.name.value])).filter((item) => Number.isFinite(item));
      const total = values.reduce((sum, item) => sum + item, 0);
      aggregate[kind][field.name.value] =
        values.length === 0 ? null : kind === 'sum' ? cents(total) : kind === 'avg' ? cents(total / values.length) : kind === 'max' ? Math.max(...values) : Math.min(...values);
    }
  }
  return { aggregate };
}

function argumentsOf(field, variables) {
  return Object.fromEntries((field.arguments ?? []).map((arg) => [arg.name.value, valueOf(arg.value, variables)]));
}

function selectRows(rows, args) {
  let selected = rows.filter((row) => matches(row, args.where));
  if (args.order_by) selected = orderRows(selected, args.order_by);
  if (args.distinct_on) {
    const seen = new Set();
    const fields = [args.distinct_on].flat();
    selected = selected.filter((row) => {
      const key = JSON.stringify(fields.map((field) => row[field]));
      if (seen.has(key)) return false;
      seen.add(key);
      return true;
    });
  }
  const offset = Number.isInteger(args.offset) && args.offset > 0 ? args.offset : 0;
  const end = Number.isInteger(args.limit) && args.limit >= 0 ? offset + args.limit : undefined;
  return selected.slice(offset, end);
}

/**
 * Runs a query document. `tables` maps table names to rows already limited
 * to what the caller may see; `search` narrows products and variants by title.
 */
export function runQuery(tables, { query, variables = {}, search = '' }) {
  let document;
  try {
    document = parse(query);
  } catch (error) {
    return { errors: [{ message: `Syntax error: ${error.message}` }] };
  }
  const operation = document.definitions.find((definition) => definition.kind === Kind.OPERATION_DEFINITION);
  if (!operation || operation.operation !== 'query') return { errors: [{ message: 'Only queries are supported' }] };
  const data = {};
  const errors = [];
  for (const selection of operation.selectionSet.selections) {
    if (selection.kind !== Kind.FIELD) continue;
    const name = selection.name.value;
    const key = selection.alias?.value ?? name;
    const aggregate = name.endsWith('_aggregate');
    const tableName = aggregate ? name.slice(0, -'_aggregate'.length) : name;
    const rows = tables[tableName];
    if (!rows) {
      errors.push({ message: `field '${name}' not found in type: 'query_root'` });
      continue;
    }
    let args;
    try {
      args = argumentsOf(selection, variables);
    } catch (error) {
      errors.push({ message: error.message });
      continue;
    }
    const searched = search ? rows.filter((row) => searchable(row).toLowerCase().includes(search.toLowerCase())) : rows;
    if (aggregate) {
      data[key] = project(aggregateOf(searched.filter((row) => matches(row, args.where)), selection.selectionSet), selection.selectionSet, variables);
    } else {
      data[key] = project(selectRows(searched, args), selection.selectionSet, variables);
    }
  }
  return errors.length ? { data: null, errors } : { data };
}

function searchable(row) {
  return [row.title, row.name, row.product?.title, ...(row.variants ?? []).map((variant) => variant.barCode)].filter(Boolean).join(' ');
}
