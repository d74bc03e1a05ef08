// Relations read at query time: a row names another by id, and the GraphQL
// answer follows that id into its table when asked, so a write to one table
// shows in the next read of every row that points at it.

/** Defines `field` on `row` as the row of `table` whose id is `row[key]`. */
export function linkOne(row, field, tables, table, key) {
  Object.defineProperty(row, field, {
    enumerable: true,
    configurable: true,
    get: () => tables[table]?.find((other) => other.id === row[key]) ?? null,
  });
  return row;
}

/** Defines `field` on `row` as the rows of `table` whose `foreignKey` is `row.id` (and pass `keep`). */
export function linkMany(row, field, tables, table, foreignKey, keep = () => true) {
  Object.defineProperty(row, field, {
    enumerable: true,
    configurable: true,
    get: () => (tables[table] ?? []).filter((other) => other[foreignKey] === row.id && keep(other)),
  });
  return row;
}
