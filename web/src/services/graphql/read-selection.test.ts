import type { RecordShape } from '@/lib/answers/record-shape';
import { declaredSelections, missingField, selectionTree, type SelectionTree } from './read-selection';

const tree = (fields: string[]) => selectionTree(fields);
const plain = (...names: string[]) => new Map(names.map((name) => [name, null]));

describe('the fields a GraphQL selection asks for', () => {
  it.each([
    ['plain fields, one per entry or several in one', ['id', 'name title'], plain('id', 'name', 'title')],
    ['an alias, by the key the answer uses', ['categoryId: id', 'name'], plain('categoryId', 'name')],
    [
      'arguments with records and lists in them, and a nested selection',
      ['inventories(where: {isActive: {_eq: true}, warehouseId: {_in: ["a", "b"]}}, limit: 5) { stock rel_variant { rel_prices(where: {isActive: {_eq: true}}) { basePrice } } }'],
      new Map([['inventories', new Map<string, SelectionTree | null>([['stock', null], ['rel_variant', new Map([['rel_prices', plain('basePrice')]])]])]]),
    ],
    ['a variable in an argument and a directive', ['rel_loose(where: {warehouseId: {_eq: $warehouseId}}) @include(if: $withLoose) { id }'], new Map([['rel_loose', plain('id')]])],
    ['a text argument holding braces', ['search(text: "a { b } c") { id }'], new Map([['search', plain('id')]])],
  ])('reads %s', (_case, fields, expected) => {
    expect(tree(fields)).toEqual(expected);
  });

  it.each([
    ['an unclosed selection', ['products_variants { id']],
    ['a stray closing brace', ['id }']],
    ['unclosed arguments', ['inventories(where: {id: {_eq: 1}} { id }']],
  ])('refuses %s', (_case, fields) => {
    expect(() => tree(fields)).toThrow();
  });
});

describe('a shape held to the fields its read asks for', () => {
  const valuationShape: RecordShape = {
    required: ['id', 'title'],
    lists: { products_variants: { required: ['id'], lists: { rel_inventories: { required: ['id'], lists: { inventory_suppliers: null } }, rel_prices: null } } },
  };

  it.each([
    [
      // The valuation's read before it asked for its inventories' ids: every inventory was dropped.
      'a required id missing two levels down',
      ['id', 'title', 'products_variants { id rel_inventories(where: {isActive: {_eq: true}}) { stock inventory_suppliers { supplierId } } rel_prices { basePrice } }'],
      valuationShape,
      'products_variants.rel_inventories.id',
    ],
    ['a required field at the top', ['title'], { required: ['id'] }, 'id'],
    ['a text the screens read', ['id'], { required: ['id'], texts: ['name'] }, 'name'],
    ['a list the shape reads, not asked for', ['id'], { lists: { variants: null } }, 'variants'],
    ['a JSON list with the field beside it missing', ['id', 'appliedDiscounts'], { required: ['name'], lists: { appliedDiscounts: { required: ['percentage'] } } }, 'name'],
    ['a nested record\'s required field', ['id', 'product { title }'], { records: { product: { required: ['id', 'title'] } } }, 'product.id'],
    ['the alias the shape names, not the field\'s own name', ['id', 'name'], { required: ['categoryId'] }, 'categoryId'],
  ])('names %s', (_case, fields, shape, missing) => {
    expect(missingField(tree(fields), shape)).toBe(missing);
  });

  it('finds nothing missing when the fields hold every field the shape names', () => {
    const fields = ['id', 'title', 'products_variants { id rel_inventories { id stock inventory_suppliers { supplierId } } rel_prices { basePrice } }'];
    expect(missingField(tree(fields), valuationShape)).toBeUndefined();
    expect(missingField(tree(['categoryId: id', 'name']), { required: ['categoryId', 'name'] })).toBeUndefined();
  });
});

// Every module of the page, as text and as a module to load.
const sources = import.meta.glob<string>(['/src/**/*.{ts,tsx}', '!/src/**/*.test.{ts,tsx}'], { query: '?raw', import: 'default', eager: true });
const modules = import.meta.glob(['/src/**/*.{ts,tsx}', '!/src/**/*.test.{ts,tsx}']);
const declaring = Object.keys(sources).filter((file) => /\bshapedSelection\(/.test(sources[file]) && !file.endsWith('/read-selection.ts'));

/** Every field path a shape names: required fields, texts, lists and records, at every depth. */
function namedPaths(shape: RecordShape, path: string[] = []): string[][] {
  const here = [...(shape.required ?? []), ...(shape.texts ?? []), ...Object.keys(shape.lists ?? {}), ...Object.keys(shape.records ?? {})];
  const nested = [...Object.entries(shape.lists ?? {}), ...Object.entries(shape.records ?? {})].flatMap(([field, inner]) => (inner ? namedPaths(inner, [...path, field]) : []));
  return [...new Set(here)].map((field) => [...path, field]).concat(nested);
}

/** The selection under the field at `path`, or null for a plain field. */
function subtreeAt(selection: SelectionTree, path: string[]): SelectionTree | null {
  return path.reduce<SelectionTree | null>((at, field) => at?.get(field) ?? null, selection);
}

/** The selection without the field at `path` (and what it selects). */
function withoutField(selection: SelectionTree, [first, ...rest]: string[]): SelectionTree {
  const copy = new Map(selection);
  const nested = copy.get(first);
  if (rest.length === 0 || !nested) copy.delete(first);
  else copy.set(first, withoutField(nested, rest));
  return copy;
}

describe('every shaped read of the page', () => {
  beforeAll(async () => {
    for (const file of declaring) await modules[file]();
  });

  it('is declared where its module loads, once per call', () => {
    const calls = declaring.reduce((sum, file) => sum + (sources[file].match(/\bshapedSelection\(/g) ?? []).length, 0);
    expect(calls).toBeGreaterThan(10);
    expect(declaredSelections()).toHaveLength(calls);
  });

  it('asks for every field its shape names, at every depth', () => {
    const gaps = declaredSelections().flatMap((read) => {
      const missing = missingField(selectionTree(read.fields), read.shape);
      return missing ? [`${read.name}: ${missing}`] : [];
    });
    expect(gaps).toEqual([]);
  });

  it('is caught by the check when any one field its shape names is dropped from its fields', () => {
    const probes = declaredSelections().flatMap((read) => namedPaths(read.shape).map((path) => ({ read, path })));
    expect(probes.length).toBeGreaterThan(40);
    const uncaught = probes.filter(({ read, path }) => {
      const selection = selectionTree(read.fields);
      // Below a JSON value (a field asked for without a selection) the request names nothing: dropping is dropping the value.
      const dropped = path.slice(0, path.findIndex((_, depth) => depth === path.length - 1 || !subtreeAt(selection, path.slice(0, depth + 1))) + 1);
      return missingField(withoutField(selection, dropped), read.shape) !== dropped.join('.');
    });
    expect(uncaught.map(({ read, path }) => `${read.name}: ${path.join('.')}`)).toEqual([]);
  });

  it('takes its records\' shape from its selection, never from a shape of its own', () => {
    // A GraphQL answer read through a shape the read's fields were not checked against.
    const graphqlReaders = Object.keys(sources).filter((file) => /from '[^']*graphql\/use-graphql-(list|rows)'/.test(sources[file]));
    const ownShapes = graphqlReaders.filter((file) => /shapedRecords?\(/.test(sources[file]) && !/shapedRecords?\([^;]*Selection\.shape\)/.test(sources[file]));
    expect(ownShapes).toEqual([]);
  });
});
