import { describe, expect, it } from 'vitest';
import type { BulkProductRow } from './bulk-types';
import { importBlocker, listedItems, reviewCounts, reviewHeader, reviewIssues } from './review';

const row = (sourceRow: number, extra: Partial<BulkProductRow> = {}): BulkProductRow => ({ title: `T${sourceRow}`, brand: 'B', category: 'C', supplierEmail: 'a@b.com', _sourceRow: sourceRow, ...extra });
const pending = { brands: ['Nueva'], categoryBreadcrumbs: [], supplierEmails: ['nuevo@prov.com'] };
const named = { 'nuevo@prov.com': { name: 'Prov SA' } };

describe('the review', () => {
  it.each([
    ['a row missing a brand', [row(2), row(3, { brand: ' ' })], {}, 'Hay errores que corregir', 'Corregí los 1 errores antes de importar'],
    ['a negative weight and a repeat', [row(2), row(3, { weight: -1 }), row(4, { title: 'T2' })], named, 'Hay errores que corregir', 'Corregí los 2 errores antes de importar'],
    ['a supplier without a name', [row(2)], { 'nuevo@prov.com': { name: '  ' } }, 'Completá los datos pendientes', 'Completá el nombre de los proveedores nuevos en la pestaña Pendientes'],
    ['no rows at all', [], named, 'No hay productos para importar', 'El archivo no tiene filas de productos: completá la hoja "Productos" y volvé a subirlo.'],
    ['clean rows', [row(2)], named, 'Listo para importar', undefined],
  ])('%s: %s', (_, rows, data, header, blocker) => {
    const counts = reviewCounts(rows, pending, data, reviewIssues({ products: rows }, data));
    expect(counts.toCreate).toBe(2);
    expect(reviewHeader(counts)).toBe(header);
    expect(importBlocker(counts)).toBe(blocker);
  });

  it('puts each error on its row, a repeat on the repeated row, and the rest apart', () => {
    const rows = [row(3), row(4, { invalidNumbers: { weight: 'abc' } }), row(6, { title: 'T3' })];
    const newSuppliers = [{ email: 'nuevo@prov.com', name: '', _sourceRow: 2 }, { email: '', name: 'Sin mail', _sourceRow: 3 }];
    const issues = reviewIssues({ products: rows, newSuppliers }, named, [{ code: 'E001_MISSING_SHEET', phase: 'validation', identifier: 'x', message: 'Falta', severity: 'error' }]);
    expect([...issues.ofRow].map(([at, list]) => [at, list.map((issue) => issue.message)])).toEqual([
      [4, ['Productos, fila 4, weight: se esperaba número >= 0 y se recibió "abc".']],
      [6, ['Productos, filas 3 y 6: combinación título + marca + categoría duplicada en el archivo.']],
    ]);
    // The name typed in "Pendientes" stands for the sheet's empty one; a missing e-mail can only be mended in the file.
    expect(issues.general.map((issue) => issue.message)).toEqual(['Falta', 'Proveedores nuevos, fila 3: el campo "email" es obligatorio.']);
    expect(reviewCounts(rows, pending, named, issues)).toMatchObject({ products: 3, withErrors: 4, ready: 1 });
  });

  it('holds a file over 2000 products until rows are taken out of it', () => {
    const rows = Array.from({ length: 2001 }, (_, at) => row(at + 2));
    const held = reviewCounts(rows, pending, named, reviewIssues({ products: rows }, named));
    expect([reviewHeader(held), importBlocker(held)]).toEqual(['Hay errores que corregir', 'Corregí los 1 errores antes de importar']);
    expect(reviewIssues({ products: rows }, named).general.map((issue) => issue.message)).toEqual(['El archivo excede el límite de 2000 productos.']);
    const fewer = rows.slice(1);
    expect(importBlocker(reviewCounts(fewer, pending, named, reviewIssues({ products: fewer }, named)))).toBeUndefined();
  });

  it('lists variant groups first and their rows only inside them', () => {
    const group = { baseTitle: 'Remera', rows: [3, 4], attributes: [], rowAssignments: [], reason: '' };
    const items = listedItems([row(2), row(3), row(4), row(5)], [group]);
    expect(items.map((item) => (item.kind === 'group' ? `g:${item.rows.map((entry) => entry.index)}` : `r:${item.index}`))).toEqual(['g:1,2', 'r:0', 'r:3']);
  });
});
