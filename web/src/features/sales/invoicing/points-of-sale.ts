// The AFIP points of sale of the shops. Each shop gets a unique whole number
// from 1 to 99999 (AFIP's range: a lone shop registered as point of sale 3
// must be able to say 3); taking a number another shop holds swaps the two.

import type { PointOfSale, PointOfSaleRecord } from '@/services/sales/points-of-sale';

export type PointOfSaleRow = PointOfSale;
export type Shop = { id: string; name: string };
export type SavedPoint = PointOfSaleRecord;

export const maxPointOfSale = 99999;

export const isPointOfSaleNumber = (value: number) => Number.isInteger(value) && value >= 1 && value <= maxPointOfSale;

/** The saved numbers of the listed shops (shops no longer there are left out). */
export function savedRows(saved: readonly SavedPoint[] | null | undefined, shops: readonly Shop[]): PointOfSaleRow[] {
  const known = new Set(shops.map((shop) => shop.id));
  return (saved ?? [])
    .filter((point) => known.has(point.warehouseId) && isPointOfSaleNumber(Number(point.pointOfSaleId)))
    .map((point) => ({ warehouseId: point.warehouseId, pointOfSaleId: Number(point.pointOfSaleId) }));
}

/** Where editing starts: the saved list when it covers every shop, else every shop numbered 1..n in list order. */
export function startingRows(saved: readonly SavedPoint[] | null | undefined, shops: readonly Shop[]): PointOfSaleRow[] {
  const rows = savedRows(saved, shops);
  if (shops.length > 0 && shops.every((shop) => rows.some((row) => row.warehouseId === shop.id))) {
    return shops.map((shop) => rows.find((row) => row.warehouseId === shop.id)!);
  }
  return shops.map((shop, index) => ({ warehouseId: shop.id, pointOfSaleId: index + 1 }));
}

/** Gives a shop a number; the shop holding it takes the old one. An invalid number changes nothing. */
export function assignPointOfSale(rows: readonly PointOfSaleRow[], warehouseId: string, number: number): PointOfSaleRow[] {
  const current = rows.find((row) => row.warehouseId === warehouseId);
  if (!current || !isPointOfSaleNumber(number)) return [...rows];
  return rows.map((row) => {
    if (row.warehouseId === warehouseId) return { ...row, pointOfSaleId: number };
    if (row.pointOfSaleId === number) return { ...row, pointOfSaleId: current.pointOfSaleId };
    return row;
  });
}

/** True when the rows are not what is saved (order aside). */
export function rowsDiffer(rows: readonly PointOfSaleRow[], saved: readonly PointOfSaleRow[]): boolean {
  if (rows.length !== saved.length) return true;
  return rows.some((row) => saved.find((entry) => entry.warehouseId === row.warehouseId)?.pointOfSaleId !== row.pointOfSaleId);
}
