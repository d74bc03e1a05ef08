// Seed rows of the clients: the walk-in client "Cliente Mostrador", the demo
// clients of "Almacén Don Pepe" (and one of the hardware shop) with their
// links, addresses, telephones and initial debts, and generated ones for a
// large table.

/** Generated retail clients of the first business, for a large table. */
function generatedPeople(B1, count) {
  return Array.from({ length: count }, (_, index) => {
    const number = String(index + 1).padStart(5, '0');
    return [`buy-gen-${number}`, B1, `Cliente ${number}`, 'Generado', `cliente${number}@correo.com.ar`, 'dni', String(40_000_000 + index), 'CONSUMIDOR_FINAL', 'retail', false];
  });
}

/** Demo clients of "Almacén Don Pepe" (and one of the hardware shop), and `extra` generated ones. */
export function seedClients(B1, B2, at, extra = 0) {
  const people = [
    ['buy-default', B1, 'Cliente', 'Mostrador', null, 'dni', '0', 'CONSUMIDOR_FINAL', 'retail', true],
    ['buy-ana', B1, 'Ana', 'Pérez', 'ana.perez@correo.com.ar', 'dni', '30123456', 'CONSUMIDOR_FINAL', 'retail', false],
    ['buy-jorge', B1, 'Jorge', 'Fernández', 'jorge.f@correo.com.ar', 'dni', '28765432', 'CONSUMIDOR_FINAL', 'retail', false],
    ['buy-lucia', B1, 'Lucía', 'Martínez', 'lucia.m@correo.com.ar', 'passport', 'AAB123456', 'CONSUMIDOR_FINAL', 'retail', false],
    ['buy-club', B1, 'Club Social', 'Villa Crespo', 'compras@clubvc.org.ar', 'cuit', '30-70811223-4', 'RESPONSABLE_INSCRIPTO', 'wholesaler', false],
    ['buy-obra', B2, 'Constructora', 'Litoral', 'obra@litoral.com.ar', 'cuit', '30-71555666-1', 'MONOTRIBUTO', 'wholesaler', false],
    ...generatedPeople(B1, extra),
  ];
  const buyers = [];
  const links = [];
  const addresses = [];
  const phones = [];
  people.forEach(([id, businessId, name, lastName, email, identificationType, identificationNumber, taxCondition, buyerType, isDefault], index) => {
    const createdAt = at(2 + (index % 28));
    buyers.push({ id, name, lastName, email, avatar: null, identificationType, identificationNumber, taxCondition, taxId: null, isDefault, userId: null, lastLogin: null, createdAt, updatedAt: createdAt });
    links.push({ id: `bb-${id}`, businessId, buyerId: id, buyerType, isActive: true, createdAt, updatedAt: createdAt });
    if (!isDefault) {
      addresses.push({ id: `addr-${id}`, buyerId: id, street: index % 2 ? 'Av. Rivadavia' : 'Av. Corrientes', streetNumber: String(1000 + index * 150), postalCode: `C14${index}0`, city: 'Buenos Aires', state: 'Ciudad Autónoma de Buenos Aires', country: 'Argentina', countryCode: 'AR', uf: index === 2 ? 'Piso 3, Depto B' : null });
      phones.push({ id: `ph-${id}`, buyerId: id, phone: `11 4${index}55-${1000 + index * 7}`, default: true, createdAt, updatedAt: createdAt });
    }
  });
  const initialDebts = [
    {
      id: 'idb-ana-1',
      businessId: B1,
      buyerId: 'buy-ana',
      buyerType: 'retail',
      amount: 99.25,
      remainingAmount: 99.25,
      effectiveCollection: 0,
      status: 'pending',
      observations: { message: 'Fiado anterior al sistema', createdAt: at(3, 11), createdByName: 'Laura', createdBy: 'usr-owner' },
      createdAt: at(3, 11),
      createdBy: 'usr-owner',
      updatedAt: at(3, 11),
      updatedBy: 'usr-owner',
      collections_initial_debt_collections: [],
    },
    {
      id: 'idb-club-1',
      businessId: B1,
      buyerId: 'buy-club',
      buyerType: 'wholesaler',
      amount: 25000,
      remainingAmount: 15000,
      effectiveCollection: 10000,
      status: 'pending',
      observations: null,
      createdAt: at(4, 9),
      createdBy: 'usr-owner',
      updatedAt: at(8, 9),
      updatedBy: 'usr-owner',
      collections_initial_debt_collections: [
        { id: 'idc-1', initialDebtId: 'idb-club-1', collectionId: 'col-1', amount: 10000, status: 'completed', createdAt: at(8, 9), transactionInfo: { depositId: 'dep-1' } },
      ],
    },
  ];
  return { people_buyers: buyers, people_buyer_businesses: links, people_buyers_addresses: addresses, people_buyers_phones: phones, collections_initial_debts: initialDebts };
}
