import { describe, expect, it } from 'vitest';
import { routeTable } from '../routes/route-table';
import { commandPaletteEntries } from './command-palette-entries';
import { destinations, fillPath } from './destinations';
import { sidebarMenu } from './sidebar-menu';
import routeTableBefore from './fixtures/route-table.json';
import sidebarMenuBefore from './fixtures/sidebar-menu.json';
import paletteBefore from './fixtures/command-palette.json';

// The three tables as they were written by hand before they were built from
// the destinations: every row, key, right, flag, title and word must stay.
describe('the tables built from the destinations', () => {
  it('give the route table row for row, each row with a screen where it had one', () => {
    expect(routeTable.map(({ screen, ...row }) => ({ ...row, screen: screen !== undefined }))).toEqual(routeTableBefore);
  });

  it('give the sidebar menu entry for entry', () => {
    const menu = sidebarMenu.map(({ icon, ...entry }) => ({ ...entry, icon: (icon as { displayName?: string }).displayName }));
    expect(menu).toEqual(sidebarMenuBefore);
  });

  it('give the command palette group for group', () => {
    expect(commandPaletteEntries).toEqual(paletteBefore);
  });
});

describe('href', () => {
  it.each([
    [destinations.home.href(), '/'],
    [destinations.clientes.href(), '/clientes'],
    [destinations.clientesEditar.href({ id: 'buy-1' }), '/clientes/editar/buy-1'],
    [destinations.inventarioLocalByWarehouseIdAndBulkId.href({ warehouseId: 'wh 1', bulkId: 'b/2' }), '/inventario/local/wh%201/b%2F2'],
    [destinations.reservasRecursosHorarios.href({ reservableId: 'ri-1' }), '/reservas/recursos/ri-1/horarios'],
  ])('fills %s', (href, expected) => {
    expect(href).toBe(expected);
  });

  it('encodes each value as one segment, so a value cannot reach another route', () => {
    expect(fillPath('/ventas/devolucion/:orderId', { orderId: '../../usuarios' })).toBe('/ventas/devolucion/..%2F..%2Fusuarios');
  });
});
