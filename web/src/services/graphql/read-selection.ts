// A GraphQL read's fields and the shape its records must have, declared
// together. The shape leaves out every record that lacks a field it requires,
// so a required field the request never asked for drops every record in
// silence (a shop's valuation read $ 0,00 on every row that way). Each shaped
// read is declared once with `shapedSelection`, and a test over every
// declaration holds the shape to its fields at every depth.

import type { RecordShape } from '@/lib/answers/record-shape';

/** The fields of a selection by the key they come back under, each with its own selection (null: a plain field). */
export type SelectionTree = ReadonlyMap<string, SelectionTree | null>;

export type ShapedSelection = {
  /** The read it is, for the checks' messages: its query name. */
  readonly name: string;
  readonly fields: string[];
  readonly shape: RecordShape;
};

const declared: ShapedSelection[] = [];

/** The fields and shape of one read, kept together (declare it once, where the module is loaded). */
export function shapedSelection(name: string, fields: readonly string[], shape: RecordShape): ShapedSelection {
  const selection = { name, fields: [...fields], shape };
  declared.push(selection);
  return selection;
}

/** A declared selection asking for more fields besides (a field asked for in addition drops no record). */
export function withMoreFields(selection: ShapedSelection, fields: readonly string[]): ShapedSelection {
  return fields.length === 0 ? selection : { ...selection, fields: [...selection.fields, ...fields] };
}

/** Every selection declared by the modules loaded so far. */
export function declaredSelections(): readonly ShapedSelection[] {
  return declared;
}

const tokenPattern = /"(?:[^"\\]|\\.)*"|\.\.\.|[_A-Za-z][_0-9A-Za-z]*|-?\d+(?:\.\d+)?|[{}():@$!,[\]=]/g;

/**
 * The fields a GraphQL selection asks for, by the key each comes back under
 * (an alias, else its name); arguments and directives are skipped.
 */
export function selectionTree(fields: readonly string[]): SelectionTree {
  const tokens = fields.join(' ').match(tokenPattern) ?? [];
  let at = 0;
  const skipBalanced = (open: string, close: string) => {
    let depth = 0;
    do {
      const token = tokens[at++];
      if (token === open) depth++;
      else if (token === close) depth--;
      else if (token === undefined) throw new Error(`"${open}" without "${close}" in the selection`);
    } while (depth > 0);
  };
  const selection = (): Map<string, SelectionTree | null> => {
    const tree = new Map<string, SelectionTree | null>();
    while (at < tokens.length && tokens[at] !== '}') {
      let key = tokens[at++];
      if (!/^[_A-Za-z]/.test(key)) throw new Error(`"${key}" where a field belongs in the selection`);
      if (tokens[at] === ':') {
        at++;
        at++; // the field's own name: the answer names it by its alias
      }
      if (tokens[at] === '(') skipBalanced('(', ')');
      while (tokens[at] === '@') {
        at += 2;
        if (tokens[at] === '(') skipBalanced('(', ')');
      }
      let nested: SelectionTree | null = null;
      if (tokens[at] === '{') {
        at++;
        nested = selection();
        if (tokens[at++] !== '}') throw new Error(`"{" without "}" after "${key}" in the selection`);
      }
      tree.set(key, nested);
    }
    return tree;
  };
  const tree = selection();
  if (at < tokens.length) throw new Error(`"${tokens[at]}" without its "{" in the selection`);
  return tree;
}

/**
 * The first field the shape needs that the selection does not ask for, as
 * its path ("products_variants.rel_inventories.id"); undefined when the
 * selection holds everything the shape names, at every depth.
 */
export function missingField(tree: SelectionTree, shape: RecordShape, path: readonly string[] = []): string | undefined {
  const named = (field: string) => [...path, field].join('.');
  for (const field of [...(shape.required ?? []), ...(shape.texts ?? [])]) if (!tree.has(field)) return named(field);
  const nestedShapes: [string, RecordShape | null][] = [...Object.entries(shape.lists ?? {}), ...Object.entries(shape.records ?? {})];
  for (const [field, nested] of nestedShapes) {
    if (!tree.has(field)) return named(field);
    // A field asked for without a selection of its own is a JSON value (a cost scheme's discounts):
    // what it holds the request cannot name.
    const selected = tree.get(field);
    const gap = nested && selected ? missingField(selected, nested, [...path, field]) : undefined;
    if (gap) return gap;
  }
  return undefined;
}
