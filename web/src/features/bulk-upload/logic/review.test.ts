import { describe, expect, it } from 'vitest';
import type { BulkProductRow } from './bulk-types';
import { importBlocker, listedItems, reviewCounts, reviewHeader } from './review';

const row = (sourceRow: number, extra: Partial<BulkProductRow> = {}): BulkProductRow => ({ title: 'T', brand: 'B', category: 'C', supplierEmail: 'a@b.com', _sourceRow: sourceRow, ...extra });
const pending = { brands: ['Nueva'], categoryBreadcrumbs: [], supplierEmails: ['nuevo@prov.com'] };

describe('the review', () => {
  it.each([
    [[row(2), row(3, { brand: ' ' })], {}, 'Hay errores que corregir', 'Corregí los 1 errores antes de importar'],
    [[row(2)], { 'nuevo@prov.com': { name: '  ' } }, 'Completá los datos pendientes', 'Completá el nombre de los proveedores nuevos en la pestaña Pendientes'],
    [[row(2)], { 'nuevo@prov.com': { name: 'Prov SA' } }, 'Listo para importar', undefined],
  ])('rows %j with suppliers %j: %s', (rows, data, header, blocker) => {
    const counts = reviewCounts(rows, pending, data);
    expect(counts.toCreate).toBe(2);
    expect(reviewHeader(counts)).toBe(header);
    expect(importBlocker(counts)).toBe(blocker);
  });

  it('lists variant groups first and their rows only inside them', () => {
    const group = { baseTitle: 'Remera', rows: [3, 4], attributes: [], rowAssignments: [], reason: '' };
    const items = listedItems([row(2), row(3), row(4), row(5)], [group]);
    expect(items.map((item) => (item.kind === 'group' ? `g:${item.rows.map((entry) => entry.index)}` : `r:${item.index}`))).toEqual(['g:1,2', 'r:0', 'r:3']);
  });
});

describe('a measure typed in the review', () => {
  it.each([
    ['2.5', 2.5],
    ['0', 0],
    ['', undefined],
    ['-1', 'invalid'],
    ['abc', 'invalid'],
  ])('%j reads %j', async (text, measure) => {
    const { readMeasure } = await import('../components/review-fields');
    expect(readMeasure(text)).toBe(measure);
  });
});
