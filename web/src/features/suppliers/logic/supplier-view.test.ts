import { describe, expect, it } from 'vitest';
import { connectionDateText, connectionState, orderPriceUpdates, priceIncreaseText, priceUpdateBadge, priceUpdateLabel } from './supplier-view';

describe('the supplier card', () => {
  it.each([
    [undefined, 'not_connected'],
    [[], 'not_connected'],
    [[{ status: 'approved' as const }, { status: 'rejected' as const }], 'approved'],
  ])('reads the connection of %j as %s', (links, state) => {
    expect(connectionState(links)).toBe(state);
  });

  it.each([
    [{ status: 'approved' as const, approvedAt: '2025-03-05T10:00:00', requestedAt: null }, 'Conectado desde 05/03/2025'],
    [{ status: 'pending' as const, approvedAt: null, requestedAt: '2025-03-10T10:00:00' }, 'Solicitado el 10/03/2025'],
    [{ status: 'rejected' as const, approvedAt: null, requestedAt: null }, 'Solicitud rechazada'],
    [{ status: 'suspended' as const, approvedAt: null, requestedAt: null }, 'Conexión suspendida'],
    [undefined, '-'],
  ])('dates %j as %s', (link, text) => {
    expect(connectionDateText(link)).toBe(text);
  });
});

describe('the pending price updates', () => {
  it('lists pending ones first, then the newest', () => {
    const updates = [
      { id: 'old-applied', status: 'applied', createdAt: '2025-03-01' },
      { id: 'new-rejected', status: 'rejected', createdAt: '2025-03-20' },
      { id: 'old-pending', status: 'pending', createdAt: '2025-03-02' },
      { id: 'new-pending', status: 'pending', createdAt: '2025-03-15' },
    ];
    expect(orderPriceUpdates(updates).map((update) => update.id)).toEqual(['new-pending', 'old-pending', 'new-rejected', 'old-applied']);
  });

  it.each([
    ['approved', 'Aplicada'],
    ['applied', 'Aplicada'],
    ['not_applicable', 'No aplicable'],
    ['on_hold', 'on_hold'],
  ])('labels %s as %s', (status, label) => {
    expect(priceUpdateLabel(status)).toBe(label);
  });

  it.each([
    ['pending', 'Pendiente', 'warning'],
    ['approved', 'Aplicada', 'success'],
    ['rejected', 'Rechazada', 'destructive'],
    ['expired', 'Expirada', 'secondary'],
    ['on_hold', 'on_hold', 'outline'],
    ['', 'Sin estado', 'outline'],
  ])('shows a %j update as %s on a %s badge', (status, label, variant) => {
    expect(priceUpdateBadge(status)).toEqual({ label, variant });
  });

  it.each([
    [12.5, '+12,5%'],
    [0, '0,0%'],
    ['-3', '-3,0%'],
  ])('writes an increase of %j as %s', (value, text) => {
    expect(priceIncreaseText(value)).toBe(text);
  });
});
