// Seed rows of the suppliers: the demo businesses' suppliers with their
// contacts, discounts and large-supplier links, the large suppliers and their
// pending price updates, and the master brands by industry.

import { address, contact, discount, supplierRow } from './suppliers-rules.mjs';

const directory = [
  ['bs-arcor', 'Arcor Mayorista', 'Arcor S.A.I.C.', '30-50279317-5', 'mayoristas@arcor.com.ar'],
  ['bs-molinos', 'Molinos Directo', 'Molinos Río de la Plata S.A.', '30-50090478-4', 'directo@molinos.com.ar'],
  ['bs-bagley', 'Bagley Distribución', 'Bagley Argentina S.A.', '30-61818201-8', 'ventas@bagley.com.ar'],
  ['bs-serenisima', 'La Serenísima B2B', 'Mastellone Hnos. S.A.', '30-50130581-7', 'b2b@laserenisima.com.ar'],
  ['bs-ledesma', 'Ledesma', 'Ledesma S.A.A.I.', '30-50125030-3', 'comercial@ledesma.com.ar'],
  ['bs-quilmes', 'Quilmes Distribución', 'Cervecería y Maltería Quilmes', '30-52533296-1', 'clientes@quilmes.com.ar'],
];

/**
 * Demo suppliers of "Almacén Don Pepe": two own suppliers (one owed money,
 * with contacts, discounts and reference data), one deleted, and one local row
 * per large-supplier link in each state (approved, pending, rejected,
 * suspended); two more large suppliers wait to be connected.
 */
export function seedSuppliers(B1, B2, at) {
  const bigSuppliers = directory.map(([id, name, legalName, taxId, email], index) => ({
    id,
    name,
    legalName,
    taxId,
    email,
    phone: `011 4${index}00-1000`,
    logo: null,
    isActive: true,
    createdAt: at(1),
    rel_big_supplier_businesses: [],
  }));
  const link = (bigSupplierId, localSupplierId, status, fields = {}) => ({
    id: `bsb-${bigSupplierId}`,
    bigSupplierId,
    buyerBusinessId: B1,
    localSupplierId,
    status,
    priceUpdateMode: 'review',
    autoAcceptOrders: false,
    paymentTermsDays: null,
    notes: null,
    requestedAt: at(3),
    approvedAt: null,
    approvedBy: null,
    createdAt: at(3),
    updatedAt: at(3),
    ...fields,
  });
  const links = [
    link('bs-arcor', 'sup-bs-arcor', 'approved', { approvedAt: at(5), approvedBy: 'usr-arcor', paymentTermsDays: 30, priceUpdateMode: 'auto', notes: 'Entrega los martes' }),
    link('bs-molinos', 'sup-bs-molinos', 'pending', { requestedAt: at(10), notes: 'Queremos su lista de precios' }),
    link('bs-bagley', 'sup-bs-bagley', 'rejected'),
    link('bs-serenisima', 'sup-bs-serenisima', 'suspended', { approvedAt: at(4), paymentTermsDays: 15 }),
  ];
  for (const entry of links) bigSuppliers.find((row) => row.id === entry.bigSupplierId).rel_big_supplier_businesses.push(entry);
  const localBig = links.map((entry, index) => {
    const big = bigSuppliers.find((row) => row.id === entry.bigSupplierId);
    return supplierRow(entry.localSupplierId, B1, big.name, at(6 + index), {
      email: big.email,
      phone: big.phone,
      taxId: big.taxId,
      isBigSupplier: true,
      bigSupplierId: big.id,
      rel_big_supplier_businesses: [entry],
    });
  });
  const suppliers = [
    supplierRow('sup-distrinorte', B1, 'Distribuidora Norte', at(1), {
      email: 'ventas@distrinorte.com.ar',
      phone: '011 4555-1234',
      taxId: '30-70000001-1',
      address: address('Av. San Martín', '2450', '1416', 'CABA', 'Buenos Aires'),
      referenceContact: { Horario: 'Lunes a viernes de 8 a 16', Reparto: 'Martes y jueves' },
      supplier_discounts: [
        discount('dis-pronto-pago', B1, 'sup-distrinorte', 'Pronto pago', 5, at(1)),
        discount('dis-volumen', B1, 'sup-distrinorte', 'Compra por volumen', 2.5, at(1)),
      ],
      supplier_contacts: [
        contact('con-carla', 'sup-distrinorte', 'Carla Méndez', 'Vendedora zona norte', '11 5555-0101', 'carla@distrinorte.com.ar', 'Atiende de lunes a viernes de 9 a 17', true, at(1)),
        contact('con-diego', 'sup-distrinorte', 'Diego Ruiz', 'Encargado de depósito', '11 5555-0102', null, null, false, at(1)),
      ],
      // What it is owed is read at query time: its purchases (1.500,50 and 200,25 left, purchases.mjs)
      // and its initial debt of 99,25 (initial-debts.mjs).
    }),
    supplierRow('sup-mayorista', B1, 'Mayorista Sur', at(2), {
      email: 'pedidos@mayoristasur.com.ar',
      phone: '011 4777-9876',
      taxId: '30-70000002-2',
      address: address('Av. Mitre', '850', '1870', 'Avellaneda', 'Buenos Aires'),
      supplier_contacts: [contact('con-sofia', 'sup-mayorista', 'Sofía Acosta', 'Ejecutiva de cuentas', '11 5555-0200', 'sofia@mayoristasur.com.ar', null, false, at(2))],
    }),
    supplierRow('sup-oeste', B1, 'Lácteos del Oeste', at(3), {
      email: 'contacto@lacteosoeste.com.ar',
      taxId: '30-70000004-4',
      deleted: true,
      deletedAt: at(9),
      isActive: false,
    }),
    ...localBig,
    supplierRow('sup-herramientas', B2, 'Herramientas SA', at(3), { email: 'info@herramientas.com.ar', taxId: '30-70000003-3' }),
  ];
  const update = (id, bigSupplierId, status, affectedVariantsCount, totalPriceIncrease, day, name) => {
    const big = bigSuppliers.find((row) => row.id === bigSupplierId);
    return {
      id,
      bigSupplierId,
      bigSupplierPriceUpdateId: `bspu-${id}`,
      buyerBusinessId: B1,
      status,
      affectedVariantsCount,
      totalPriceIncrease,
      notifiedAt: at(day),
      approvedAt: status === 'approved' || status === 'applied' ? at(day + 1) : null,
      approvedBy: null,
      rejectedAt: null,
      rejectedBy: null,
      rejectionReason: null,
      expiresAt: null,
      createdAt: at(day),
      updatedAt: at(day),
      big_supplier: { id: big.id, name: big.name, legalName: big.legalName, logo: big.logo },
      big_supplier_price_update: { id: `bspu-${id}`, name, description: null, status: 'published', publishedAt: at(day), scheduledAt: null, createdAt: at(day) },
    };
  };
  const pendingPriceUpdates = [
    update('ppu-1', 'bs-arcor', 'applied', 42, 8, 6, 'Lista marzo'),
    update('ppu-2', 'bs-arcor', 'pending', 18, 12.5, 12, 'Golosinas abril'),
    update('ppu-3', 'bs-arcor', 'rejected', 5, -3, 9, 'Ajuste chocolates'),
  ];
  return { suppliers, bigSuppliers, pendingPriceUpdates };
}

export function seedMasterBrands(at) {
  const rows = [
    ['md-arcor', 'Arcor', 'ind-almacen'],
    ['md-bagley', 'Bagley', 'ind-almacen'],
    ['md-cocacola', 'Coca-Cola', 'ind-almacen'],
    ['md-havanna', 'Havanna', 'ind-almacen'],
    ['md-ledesma', 'Ledesma', 'ind-almacen'],
    ['md-quilmes', 'Quilmes', 'ind-almacen'],
    ['md-stanley', 'Stanley', 'ind-ferreteria'],
    ['md-bahco', 'Bahco', 'ind-ferreteria'],
  ];
  return rows.map(([id, name, industryId]) => ({ id, name, industryId, imgUrl: null, createdAt: at(1), updatedAt: at(1) }));
}
