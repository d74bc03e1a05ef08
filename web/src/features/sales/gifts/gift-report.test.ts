import { describe, expect, it } from 'vitest';
import type { SalesOrder } from '@/services/sales/sales-order';
import { giftFigures } from './gift-report';

const order = (lines: { isGift: boolean; baseCost: number; quantity: number }[]) => ({ order_items: lines }) as unknown as Pick<SalesOrder, 'order_items'>;

describe('gift products report', () => {
  it.each([
    ['no orders', [], { quantity: 0, cost: 0, orders: 0, averageCost: 0 }],
    ['gift lines only count', [order([{ isGift: true, baseCost: 150, quantity: 1 }, { isGift: false, baseCost: 500, quantity: 2 }])], { quantity: 1, cost: 150, orders: 1, averageCost: 150 }],
    [
      'averaged over orders, in cents',
      [order([{ isGift: true, baseCost: 0.1, quantity: 3 }]), order([{ isGift: true, baseCost: 80, quantity: 2 }]), order([{ isGift: true, baseCost: 0.05, quantity: 1 }])],
      { quantity: 6, cost: 160.35, orders: 3, averageCost: 53.45 },
    ],
  ])('%s', (_name, orders, figures) => {
    expect(giftFigures(orders)).toEqual(figures);
  });
});
