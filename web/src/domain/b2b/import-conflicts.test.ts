import { describe, expect, it } from 'vitest';
import { importTally, mergeMap, tallyText, variantMatch, type ImportConflict } from './import-conflicts';

const conflict = (id: string, localId: string | null, supplierVariants = ['Chocolate'], localVariants = ['Chocolate']): ImportConflict => ({
  supplierProductId: id,
  supplierTitle: id,
  supplierVariants,
  localProduct: localId ? { id: localId, variants: localVariants } : null,
});

describe('import conflicts', () => {
  it('joins only the twins left on merge and tallies the rest as new', () => {
    const conflicts = [conflict('alfajor', 'local-alfajor'), conflict('caramelos', 'local-caramelos'), conflict('turron', null)];
    const choices = { caramelos: 'new' as const };
    expect(mergeMap(conflicts, choices)).toEqual({ alfajor: 'local-alfajor' });
    expect(tallyText(importTally(conflicts, choices))).toBe('1 unir · 2 nuevos');
  });

  it.each([
    [[conflict('a', 'la')], {}, '1 unir'],
    [[conflict('a', 'la')], { a: 'new' as const }, '1 nuevo'],
    [[conflict('a', null), conflict('b', null)], {}, '2 nuevos'],
  ])('tally %#', (conflicts, choices, text) => {
    expect(tallyText(importTally(conflicts, choices))).toBe(text);
  });

  it.each([
    [['Chocolate', 'Blanco', 'Dulce de leche'], ['Chocolate', 'Blanco'], { matching: 2, fresh: 1 }],
    [['Chocolate', 'Blanco'], ['Blanco', 'Chocolate'], { matching: 2, fresh: 0 }],
    [['NONE'], [], { matching: 0, fresh: 1 }],
  ])('supplier variants %j against local %j', (supplier, local, match) => {
    expect(variantMatch(conflict('a', 'la', supplier, local))).toEqual(match);
  });
});
