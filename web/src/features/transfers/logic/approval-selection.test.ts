import { approvalBody, entryDisabled, quantityBounds, remainingOf, remainingText, selectionComplete, setQuantity, toggleEntry, withFirstPriorities, type Selection } from './approval-selection';
import { entry, milkLine } from './transfer-fixtures.test-support';

const line = milkLine(10);
const [norte, sur] = line.rel_inventory!.inventory_suppliers!;
const split = (a: number, b: number): Selection => [{ entry: norte, quantity: a }, { entry: sur, quantity: b }];

describe('the supplier choice of an approval', () => {
  it.each([
    ['10 split 6 and 4', split(6, 4), true],
    ['6 and 3', split(6, 3), false],
    ['one supplier giving all 10', [{ entry: sur, quantity: 10 }], true],
    ['a chosen supplier at 0', [...split(10, 0)], false],
    ['nothing chosen', [], false],
  ])('approving %s: %s', (_case, selection, complete) => {
    expect(selectionComplete(selection, [line])).toBe(complete);
  });

  it('starts each product on its priority-1 supplier with all its units, and keeps a choice made since', () => {
    const started = withFirstPriorities([], [line]);
    expect(started).toEqual([{ entry: norte, quantity: 10 }]);
    expect(withFirstPriorities(split(6, 4), [line])).toEqual(split(6, 4));
    expect(withFirstPriorities([], [milkLine(10, [entry('sur', 2, 20)])])).toEqual([]);
    // Not held to the entry's stock: an approved transfer must still fill.
    expect(withFirstPriorities([], [milkLine(50)])).toEqual([{ entry: norte, quantity: 50 }]);
  });

  it('cannot tick an entry with 3 units available while 5 remain, nor one with none', () => {
    const small = entry('chico', 3, 3);
    const empty = entry('vacio', 4, 0);
    const five = milkLine(10, [norte, sur, small, empty]);
    const chosen = [{ entry: norte, quantity: 5 }];
    expect(remainingOf(chosen, five)).toBe(5);
    expect([entryDisabled(chosen, five, small), entryDisabled(chosen, five, sur), entryDisabled(chosen, five, empty)]).toEqual([true, false, true]);
    expect(entryDisabled([{ entry: norte, quantity: 8 }], five, small)).toBe(false);
    expect(entryDisabled([{ entry: small, quantity: 3 }], five, small)).toBe(false);
  });

  it('ticks with what remains, unticks, and steps between 0 and its quantity plus what remains', () => {
    let selection = toggleEntry([{ entry: norte, quantity: 6 }], line, sur, true);
    expect(selection).toEqual(split(6, 4));
    expect(quantityBounds(selection, line, 'sur')).toEqual({ min: 0, max: 4 });
    selection = setQuantity(selection, line, 'norte', 4);
    expect([remainingOf(selection, line), remainingText(2), remainingText(0)]).toEqual([2, '2 unidades restantes por asignar', 'Todas las unidades han sido asignadas']);
    expect(setQuantity(selection, line, 'sur', 99)).toEqual(split(4, 6));
    expect(setQuantity(selection, line, 'sur', 0)).toEqual([{ entry: norte, quantity: 4 }]);
    expect(toggleEntry(selection, line, norte, false)).toEqual([{ entry: sur, quantity: 4 }]);
  });

  it('drops the entries holding 0 once one entry takes the whole quantity', () => {
    const withZero = toggleEntry([{ entry: norte, quantity: 10 }], line, sur, true);
    expect(withZero).toEqual(split(10, 0));
    const cut = setQuantity(withZero, line, 'norte', 9);
    expect(cut).toEqual(split(9, 0));
    expect(setQuantity(cut, line, 'norte', 10)).toEqual([{ entry: norte, quantity: 10 }]);
  });

  it('sends each chosen entry with its supplier, inventory and priority', () => {
    expect(approvalBody({ id: 'usr-owner', name: 'Laura Giménez', avatar: null }, split(6, 4))).toEqual({
      id: 'usr-owner', name: 'Laura Giménez', avatar: null,
      suppliers: [
        { id: 'norte', supplierId: 'sup-norte', name: 'Distribuidora Norte', inventoryId: 'inv-leche', businessId: 'biz-1', quantity: 6, priority: 1 },
        { id: 'sur', supplierId: 'sup-sur', name: 'Proveedor sur', inventoryId: 'inv-leche', businessId: 'biz-1', quantity: 4, priority: 2 },
      ],
    });
  });
});
