import { describe, expect, it } from 'vitest';
import { orderRoad } from './order-road';

describe('the road of a B2B order', () => {
  it.each([
    ['approved', { createdAt: 'c', approvedAt: 'a', rejectedAt: 'r' }, [['Creado', 'c'], ['Aprobado', 'a'], ['Enviado', undefined], ['Entregado', undefined], ['Completado', undefined]]],
    ['rejected', { createdAt: 'c', approvedAt: 'a', rejectedAt: 'r' }, [['Creado', 'c'], ['Rechazado', 'r']]],
    ['cancelled', { createdAt: 'c', cancelledAt: '' }, [['Creado', 'c'], ['Cancelado', '']]],
  ])('a %s order', (status, stamps, steps) => {
    expect(orderRoad({ status, ...stamps }).map((step) => [step.label, step.at])).toEqual(steps);
  });
});
