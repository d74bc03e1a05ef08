import { createdTransferId, readTransferEvent } from './transfer-events';

describe('the creation workflow reads the transfer events', () => {
  it.each([
    ['inventory.transfer.created', {}, false, 'info', 'Solicitud de transferencia creada', undefined],
    ['inventory.transfer.approved', {}, false, 'success', 'Transferencia aprobada', undefined],
    ['inventory.transfer.in_transit', {}, false, 'info', 'Transferencia en tránsito', undefined],
    ['inventory.transfer.completed', { warehouseDispatchId: 'wh-centro' }, true, 'success', 'Transferencia completada', 'La mercadería fue recibida en destino.'],
    ['inventory.transfer.completed', {}, true, 'success', 'Transferencia completada', undefined],
    ['inventory.transfer.cancelled', {}, true, 'warning', 'Transferencia cancelada', undefined],
    ['inventory.transfer.rejected', null, true, 'destructive', 'Transferencia rechazada', undefined],
    ['inventory.transfer.edited', {}, false, 'info', 'Transferencia actualizada', undefined],
  ])('%s %j: terminal %s, a %s toast "%s"', (type, payload, isTerminal, variant, title, description) => {
    expect(readTransferEvent(payload, type)).toEqual({ isTerminal, toast: { title, variant, duration: 5000, ...(description ? { description } : {}) } });
  });

  it.each([
    [{ data: { transferId: 't-1', id: 'other' } }, 't-1'],
    [{ data: { id: 't-2' } }, 't-2'],
    [{ transferId: 't-3' }, 't-3'],
    [{ id: 't-4' }, 't-4'],
    [{ data: { id: 7 } }, '7'],
    [{ data: {} }, undefined],
    [null, undefined],
  ])('finds the transfer id of %j', (answer, id) => {
    expect(createdTransferId(answer)).toBe(id);
  });
});
