import { actorOf, creationBody, rejectionBody } from './transfer-bodies';
import { chooseShop, emptyRequest, nextStepDisabled, requestReady, setLineQuantity, toggleLine } from './transfer-request';

const milk = { inventoryId: 'inv-2', productId: 'prd-leche', title: 'Leche entera 1 L', variant: 'NONE', availableStock: 50 };

describe('a transfer request', () => {
  it('goes on from the shops only with two different shops, from the products with one chosen', () => {
    const both = chooseShop(chooseShop(emptyRequest, 'askingId', 'wh-palermo'), 'sendingId', 'wh-centro');
    expect([nextStepDisabled(0, emptyRequest), nextStepDisabled(0, chooseShop(emptyRequest, 'askingId', 'wh-palermo')), nextStepDisabled(0, both)]).toEqual([true, true, false]);
    expect(nextStepDisabled(0, { ...both, sendingId: 'wh-palermo' })).toBe(true);
    expect(nextStepDisabled(1, both)).toBe(true);
    expect(nextStepDisabled(1, toggleLine(both, milk, true))).toBe(false);
  });

  it('drops the chosen products when the sending shop changes, not when the asking one does', () => {
    const chosen = toggleLine(chooseShop(chooseShop(emptyRequest, 'askingId', 'wh-palermo'), 'sendingId', 'wh-centro'), milk, true);
    expect(chooseShop(chosen, 'askingId', 'wh-deposito').lines).toHaveLength(1);
    expect(chooseShop(chosen, 'sendingId', 'wh-centro').lines).toHaveLength(1);
    expect(chooseShop(chosen, 'sendingId', 'wh-deposito').lines).toEqual([]);
  });

  it.each([
    [0, 1],
    [-4, 1],
    [2.7, 2],
    [Number.NaN, 1],
    [500, 500],
  ])('holds a quantity of %s at %s: whole, at least 1, no upper bound', (typed, held) => {
    const request = toggleLine({ askingId: 'a', sendingId: 'b', lines: [] }, milk, true);
    const next = setLineQuantity(request, 'inv-2', typed);
    expect(next.lines[0].quantity).toBe(held);
    expect(requestReady(next)).toBe(true);
  });

  it('names the user as actor and sends the chosen lines', () => {
    const user = { id: 'usr-employee', businessId: 'biz-almacen', name: 'Pablo', lastName: 'Ríos', avatar: 'img/pablo.png' };
    const request = setLineQuantity(toggleLine({ lines: [] }, milk, true), 'inv-2', 10);
    expect(creationBody(user, 'wh-palermo', 'wh-centro', request.lines)).toEqual({
      businessId: 'biz-almacen',
      requestedBy: { id: 'usr-employee', name: 'Pablo Ríos', avatar: 'img/pablo.png' },
      warehouseRequestId: 'wh-palermo',
      warehouseDispatchId: 'wh-centro',
      products: [{ productId: 'prd-leche', inventoryId: 'inv-2', quantity: 10 }],
    });
    expect(actorOf({ id: 'u', name: 'Laura' })).toEqual({ id: 'u', name: 'Laura ', avatar: null });
  });

  it('sends an empty rejection reason as "No hay razón especificada"', () => {
    expect(rejectionBody({ id: 'u', name: 'Laura', lastName: 'Giménez' }, '   ').reason).toBe('No hay razón especificada');
    expect(rejectionBody({ id: 'u', name: 'Laura', lastName: 'Giménez' }, ' Sin stock ').reason).toBe('Sin stock');
  });
});
