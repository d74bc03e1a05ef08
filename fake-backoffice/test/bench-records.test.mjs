// The benchmarks' generated brands and reservations: only when asked for, of
// the first business, spread over the year around today, each on a known
// client and an hour long.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { createDemoData } from '../src/demo-data.mjs';

describe('the benchmarks generated records', () => {
  it('adds none unless asked', () => {
    const plain = createDemoData();
    assert.ok(!plain.tables.supplier_brands.some((brand) => brand.id.startsWith('br-gen-')));
    assert.ok(!plain.tables.reservation_reservations.some((reservation) => reservation.id.startsWith('rsv-gen-')));
  });

  it('adds brands and reservations of the first business, over the year around today, on generated clients', () => {
    const { tables } = createDemoData({ extraClients: 20, extraBrands: 30, extraReservations: 1000 });
    const brands = tables.supplier_brands.filter((brand) => brand.id.startsWith('br-gen-'));
    assert.equal(brands.length, 30);
    assert.deepEqual([...new Set(brands.map((brand) => brand.businessId))], ['biz-almacen']);
    const generated = tables.reservation_reservations.filter((reservation) => reservation.id.startsWith('rsv-gen-'));
    assert.equal(generated.length, 1000);
    const clients = new Set(tables.people_buyers.map((buyer) => buyer.id));
    const day = 24 * 3600 * 1000;
    for (const reservation of generated) {
      assert.ok(clients.has(reservation.buyerId), reservation.buyerId);
      assert.ok(reservation.startReservation < reservation.endReservation, reservation.id);
      assert.equal(reservation.startReservation.slice(0, 10), reservation.endReservation.slice(0, 10));
      assert.ok(Math.abs(Date.parse(reservation.startReservation) - Date.now()) < 184 * day, reservation.startReservation);
    }
  });
});
