import { describe, expect, it } from 'vitest';
import { moveBody, ordersMatching, orderTimeline } from './order-view';

const dates = { createdAt: '2026-03-01T10:00:00', approvedAt: null, shippedAt: null, deliveredAt: null, completedAt: null, rejectedAt: null, cancelledAt: null };

describe('an order as the seller sees it', () => {
  it.each([
    ['shipped', { approvedAt: '2026-03-02T10:00:00', shippedAt: '2026-03-03T10:00:00' }, [['Creado', true], ['Aprobado', true], ['Enviado', true], ['Entregado', false], ['Completado', false]]],
    ['pending_approval', {}, [['Creado', true], ['Aprobado', false], ['Enviado', false], ['Entregado', false], ['Completado', false]]],
    ['rejected', { rejectedAt: '2026-03-02T10:00:00' }, [['Creado', true], ['Rechazado', true]]],
    ['cancelled', { approvedAt: '2026-03-02T10:00:00', cancelledAt: '2026-03-04T10:00:00' }, [['Creado', true], ['Cancelado', true]]],
  ])('a %s order walks its timeline', (status, stamps, steps) => {
    expect(orderTimeline({ ...dates, ...stamps, status }).map((step) => [step.label, step.lit])).toEqual(steps);
  });

  it('finds orders of the page by a piece of their id, ignoring case', () => {
    const orders = [{ id: 'b2b-0001-ABCD' }, { id: 'b2b-0002-efgh' }];
    expect(ordersMatching(orders, ' abcd ')).toEqual([orders[0]]);
    expect(ordersMatching(orders, 'EFG')).toEqual([orders[1]]);
    expect(ordersMatching(orders, '')).toBe(orders);
  });

  it.each([
    ['reject', '   ', {}],
    ['cancel', ' Pedido duplicado ', { reason: 'Pedido duplicado' }],
    ['cancel', undefined, {}],
    ['approve', 'ignored', undefined],
    ['deliver', undefined, undefined],
  ] as const)('%s with reason %j sends %j', (action, reason, body) => {
    expect(moveBody(action, reason)).toEqual(body);
  });
});
