// Seeded demo data: two businesses, an owner, a user of both businesses who
// confirms with a code, an employee with limited rights, shops, products with
// variants, clients, brands and notifications; the categories, the
// suppliers and the catalogue come from their own modules.
// Every call builds a fresh copy, so one test never sees another's writes.

import { seedEcommerceStores } from './ecommerce.mjs';
import { seedBoards } from './boards.mjs';
import { seedCashDesks } from './cash-desks.mjs';
import { seedBulkJobs } from './bulk-upload.mjs';
import { withBusinessConfiguration } from './configuration.mjs';
import { seedIntegrations } from './integrations.mjs';
import { seedChecklistTables, seedReports } from './reports.mjs';
import { seedCategories } from './categories.mjs';
import { linkCatalogStock } from './catalog-rules.mjs';
import { seedCatalog } from './catalog-seed.mjs';
import { seedMasterBrands, seedSuppliers } from './suppliers-seed.mjs';
import { seedClients } from './clients-seed.mjs';
import { seedBenchRecords } from './bench-records.mjs';
import { seedBanks, seedShippingMethods } from './sales.mjs';
import { linkOrderLinesToStock, seedOrderReservations, seedOrders } from './sales-orders.mjs';
import { withInvoicing } from './invoicing.mjs';
import { seedStock } from './inventory-seed.mjs';
import { seedPurchases } from './purchases-seed.mjs';
import { seedTransfers } from './transfers.mjs';
import { seedInitialDebts } from './initial-debts.mjs';
import { seedDisbursements } from './payments.mjs';
import { seedDeposits } from './collections.mjs';
import { seedCheques } from './cheques.mjs';
import { seedChequeCases } from './cheque-actions.mjs';
import { expenseTypes, seedExpenses } from './expenses.mjs';
import { seedReservationMasterData, seedReservations } from './reservations-seed.mjs';
import { seedB2BSales } from './b2b-sales.mjs';
import { seedBigSupplierCatalog } from './big-suppliers-seed.mjs';
import { seedPricing } from './pricing-seed.mjs';
import { seedPromotions } from './promotions.mjs';
import { seedEmployeeAccounts, seedEmployees, seedReservables } from './users-seed.mjs';

export const demoCode = 12345;

const B1 = 'biz-almacen';
const B2 = 'biz-ferreteria';
// "Arcor Mayorista" as a business of its own: the big supplier bs-arcor.
const B3 = 'biz-arcor';

const at = (day, hour = 10) => new Date(Date.UTC(2025, 2, day, hour, 0, 0)).toISOString();

function accounts() {
  return [
    {
      id: 'usr-owner',
      email: 'demo@quor.com.ar',
      name: 'Laura',
      lastName: 'Giménez',
      memberships: [{ businessId: B1, type: 'owner' }],
      has2fa: false,
      paths: [],
      assignedWarehouses: [],
    },
    {
      id: 'usr-mayorista',
      email: 'mayorista@quor.com.ar',
      name: 'Rosa',
      lastName: 'Pagani',
      memberships: [{ businessId: B3, type: 'owner' }],
      has2fa: false,
      paths: [],
      assignedWarehouses: [],
    },
    {
      id: 'usr-multi',
      email: 'socio@quor.com.ar',
      name: 'Martín',
      lastName: 'Sosa',
      memberships: [
        { businessId: B1, type: 'employee' },
        { businessId: B2, type: 'owner' },
      ],
      // Entering the second business asks for the e-mailed code.
      has2faFor: [B2],
      paths: [
        { path: '/inventario/productos', permissions: ['r'] },
        { path: '/ventas/ordenes/administrar', permissions: ['r', 'w'] },
      ],
      assignedWarehouses: ['wh-centro'],
    },
    {
      id: 'usr-employee',
      email: 'empleado@quor.com.ar',
      name: 'Pablo',
      lastName: 'Ríos',
      memberships: [{ businessId: B1, type: 'employee' }],
      has2fa: false,
      // Permission keys of the page's modules; letters r (read), w (write), d (delete).
      paths: [
        { path: '/inventario/productos', permissions: ['r'] },
        { path: '/clientes/administrar', permissions: ['r', 'w'] },
        { path: '/ventas/ordenes/administrar', permissions: ['r', 'w'] },
        { path: '/tesoreria/caja', permissions: ['r'] },
        { path: '/inventario/transferencia-de-mercaderia', permissions: ['r', 'w'] },
      ],
      assignedWarehouses: ['wh-centro'],
    },
  ];
}

function businesses() {
  return [
    { id: B1, name: 'Almacén Don Pepe', cuit: '30-71234567-8', taxCondition: 'RESPONSABLE_INSCRIPTO', industryIds: ['ind-almacen'], createdAt: at(1), deleted: false },
    { id: B2, name: 'Ferretería El Tornillo', cuit: '30-79876543-2', taxCondition: 'MONOTRIBUTO', industryIds: ['ind-ferreteria'], createdAt: at(2), deleted: false },
    // Shops that asked "Arcor Mayorista" to connect; no demo account enters them.
    { id: 'biz-kiosco', name: 'Kiosco La Esquina', cuit: '20-28765432-1', taxCondition: 'MONOTRIBUTO', industryIds: ['ind-almacen'], createdAt: at(2), deleted: false },
    { id: 'biz-despensa', name: 'Despensa Mitre', cuit: '27-30111222-4', taxCondition: 'MONOTRIBUTO', industryIds: ['ind-almacen'], createdAt: at(2), deleted: false },
    { id: B3, name: 'Arcor Mayorista', cuit: '30-50279317-5', taxCondition: 'RESPONSABLE_INSCRIPTO', industryIds: ['ind-almacen'], createdAt: at(1), deleted: false },
  ];
}

/** A shop with its address as the back office stores it. */
function shop(id, businessId, name, [street, streetNumber, postalCode, city, state], phone, createdAt, fields = {}) {
  const address = { street, streetNumber, postalCode, city, state, country: 'Argentina', uf: '' };
  return { id, businessId, name, phone, address, isStore: true, isEcommerceActive: false, deleted: false, createdAt, ...fields };
}

function warehouses() {
  return [
    shop('wh-centro', B1, 'Local Centro', ['Av. Corrientes', '1234', 'C1043', 'CABA', 'Buenos Aires'], '11 4321-0001', at(1)),
    shop('wh-palermo', B1, 'Local Palermo', ['Thames', '1650', 'C1414', 'CABA', 'Buenos Aires'], '11 4321-0002', at(3)),
    shop('wh-deposito', B1, 'Depósito Avellaneda', ['Mitre', '500', 'B1870', 'Avellaneda', 'Buenos Aires'], '', at(4), { isStore: false }),
    shop('wh-tornillo', B2, 'Local Rosario', ['Córdoba', '1020', 'S2000', 'Rosario', 'Santa Fe'], '', at(2)),
    shop('wh-arcor', B3, 'Depósito Arroyito', ['Ruta 19 km 223', '', 'X2434', 'Arroyito', 'Córdoba'], '', at(1), { isStore: false }),
  ];
}

function brands() {
  const rows = [
    ['br-laserenisima', B1, 'La Serenísima'],
    ['br-arcor', B1, 'Arcor'],
    ['br-molinos', B1, 'Molinos'],
    ['br-bagley', B1, 'Bagley'],
    ['br-stanley', B2, 'Stanley'],
  ];
  return rows.map(([id, businessId, name], index) => ({
    id,
    mdId: null,
    businessId,
    name,
    imgUrl: null,
    deleted: false,
    deletedAt: null,
    createdAt: at(1 + index),
    updatedAt: at(1 + index),
  }));
}

function notifications() {
  return [
    {
      id: 'msg-1',
      notificationId: 'ntf-1',
      userId: 'usr-owner',
      businessId: B1,
      status: 'unread',
      createdAt: at(10),
      notification: {
        id: 'ntf-1',
        businessId: B1,
        userId: 'usr-owner',
        warehouseId: 'wh-centro',
        type: 'order.created',
        title: 'Nueva venta',
        level: 'info',
        payload: { orderId: 'ord-1' },
        createdAt: at(10),
      },
    },
  ];
}

/**
 * A fresh set of tables, by GraphQL table name, plus the accounts.
 * `extraClients` adds that many generated clients to the first business
 * (the benchmarks' large table), `extraBrands` and `extraReservations` as
 * many brands and reservations (bench-records.mjs).
 */
export function createDemoData({ extraClients = 0, extraBrands = 0, extraReservations = 0 } = {}) {
  const brandRows = brands();
  const categoryRows = seedCategories(B1, B2, at);
  const { suppliers: supplierRows, bigSuppliers, pendingPriceUpdates } = seedSuppliers(B1, B2, at);
  // The catalogue's rows follow their brands, categories and suppliers at read time.
  const catalog = { supplier_brands: brandRows, catalog_categories: categoryRows, supplier_suppliers: supplierRows };
  seedCatalog(catalog, { B1, B2, at });
  const notificationRows = notifications();
  const accountRows = [...accounts(), ...seedEmployeeAccounts()];
  const reservables = seedReservables(at);
  const reservationData = seedReservationMasterData(at);
  const warehouseRows = warehouses();
  const demo = {
    accounts: accountRows,
    integrations: seedIntegrations(),
    // The big-supplier state of each business (see big-suppliers.mjs).
    bigSuppliers: { [B3]: { isWhitelisted: true, supplier: { id: 'bs-arcor', type: 'wholesaler', isActive: true } } },
    // Accounts of clients with store access (salted password hashes only).
    clientAccounts: [],
    tables: Object.assign(catalog, {
      people_business: withInvoicing(withBusinessConfiguration(businesses())),
      inventory_warehouses: warehouseRows,
      supplier_brands: brandRows,
      catalog_categories: categoryRows,
      supplier_suppliers: supplierRows,
      masterdata_brands: seedMasterBrands(at),
      big_suppliers_big_suppliers: bigSuppliers,
      big_suppliers_buyer_pending_price_updates: pendingPriceUpdates,
      ...seedClients(B1, B2, at, extraClients),
      messaging_user_notifications: notificationRows,
      treasury_treasury_cash_desk: seedCashDesks(accountRows, warehouseRows, at),
      bulk_upload_jobs: seedBulkJobs(at),
      big_suppliers_big_supplier_products: [],
      ...seedChecklistTables(),
      orders_orders: seedOrders(B1, at),
      ...seedReports(),
      people_employees: seedEmployees(at),
      reservation_reservable_items: [...reservables.items, ...reservationData.items],
      reservation_availability_slots: [...reservables.slots, ...reservationData.slots],
      reservation_services: reservationData.services,
      reservation_availability_exceptions: reservationData.exceptions,
      reservation_bookings: [],
      reservation_cancellation_policies: [],
      board_boards: seedBoards(),
      ecommerce_stores: seedEcommerceStores(),
      masterdata_shipping_methods: seedShippingMethods(at),
      masterdata_banks: seedBanks(at),
      reservation_reservations: [...seedReservations(at), ...seedOrderReservations(B1, at)],
    }),
  };
  seedPricing(demo.tables, at);
  seedBigSupplierCatalog(demo.tables, at);
  seedB2BSales(demo.tables, at);
  seedPromotions(demo.tables, at);
  seedStock(demo.tables, at);
  seedPurchases(demo.tables);
  seedTransfers(demo.tables, at);
  seedInitialDebts(demo.tables);
  demo.tables.disbursements_disbursements = seedDisbursements(demo.tables, accountRows);
  demo.tables.collections_deposits = seedDeposits(demo.tables);
  demo.tables.treasury_treasury_checks = seedCheques(demo.tables);
  seedChequeCases(demo.tables);
  demo.tables.masterdata_expenses = expenseTypes(at);
  demo.tables.treasury_treasury_expenses = seedExpenses(demo.tables, accountRows);
  linkOrderLinesToStock(demo.tables);
  linkCatalogStock(demo.tables);
  seedBenchRecords(demo.tables, { brands: extraBrands, reservations: extraReservations }, at);
  return demo;
}
