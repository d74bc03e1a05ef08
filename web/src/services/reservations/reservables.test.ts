import { normaliseService, reservableName } from './reservables';

const service = { id: 's1', name: 'Corte', price: '8000.00', serviceDuration: 45, hasInitialPayment: false, isEnabled: true };

describe('reservation master data as read', () => {
  it("an entry's resource is its reservableId, else its record's id; one naming neither is dropped", () => {
    const read = normaliseService({ ...service, reservablesInfo: [{ reservableId: 'r1', commission: 10 }, { reservable: { id: 'r2', name: 'Sala' } }, { commission: 5 }] });
    expect(read.reservablesInfo.map((entry) => entry.reservableId)).toEqual(['r1', 'r2']);
    expect(normaliseService(service).reservablesInfo).toEqual([]);
  });
  it('a service without its price or duration fails the list', () => {
    expect(() => normaliseService({ ...service, price: undefined })).toThrow();
    expect(() => normaliseService({ ...service, isEnabled: 'yes' })).toThrow();
  });
  it.each([
    [{ name: 'Sala 1' }, 'Sala 1'],
    [{ name: '', employee: { id: 'e', name: 'Carolina', lastName: 'Méndez' } }, 'Carolina Méndez'],
    [{ name: '', employeeName: 'Ana' }, 'Ana'],
    [{}, 'Sin nombre'],
  ])('%j is shown as %s', (item, name) => {
    expect(reservableName(item)).toBe(name);
  });
});
