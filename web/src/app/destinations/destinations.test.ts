import { describe, expect, it } from 'vitest';
import { routeTable } from '../routes/route-table';
import { commandPaletteEntries } from './command-palette-entries';
import { destinations, fillPath } from '@/lib/destinations';
import { sidebarMenu } from './sidebar-menu';

// The three tables built from the destinations, held against fixtures: every
// row, key, right, flag, title and word is in a file whose diff a reviewer
// reads. After adding or changing a destination, `npm run fixtures:destinations`
// writes the fixtures anew (vitest's -u) and the diff shows what moved.
const fixture = (name: string) => `./fixtures/${name}.json`;
const asFixture = (value: unknown) => `${JSON.stringify(value, null, 1)}\n`;

describe('the tables built from the destinations', () => {
  it('give the route table row for row, each row with a screen where it had one', async () => {
    const rows = routeTable.map(({ screen, ...row }) => ({ ...row, screen: screen !== undefined }));
    await expect(asFixture(rows)).toMatchFileSnapshot(fixture('route-table'));
  });

  it('give the sidebar menu entry for entry', async () => {
    const menu = sidebarMenu.map(({ icon, ...entry }) => ({ ...entry, icon: (icon as { displayName?: string }).displayName }));
    await expect(asFixture(menu)).toMatchFileSnapshot(fixture('sidebar-menu'));
  });

  it('give the command palette group for group', async () => {
    await expect(asFixture(commandPaletteEntries)).toMatchFileSnapshot(fixture('command-palette'));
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
