// Every path of the application with the permission key and right under which
// the route guard shows it. A row without a screen is a route whose screen has
// not been built yet: it shows the not-found screen (after the rights check)
// and its menu entry stays hidden.

import { lazy, type ComponentType } from 'react';
import { lazyScreen } from '@/lib/lazy-libraries';
import { LoginPage } from '@/features/auth/components/LoginPage';
import type { Right } from '../access/access-rights';

export type RouteRow = {
  path: string;
  /** Permission key: a key of the user's paths, "/" (every signed-in user) or "owner". */
  key: string;
  right: Right;
  /** The quick-sale counter fills the window without the sidebar. */
  noSidebar?: boolean;
  /** Shown behind the big-supplier gate. */
  bigSupplierOnly?: boolean;
  /** Shown without the guard (the sign-in screen); its key and right mean nothing. */
  unguarded?: boolean;
  /** A lazily loaded screen, or one of the entry script (the sign-in screen). */
  screen?: ComponentType;
};

const NotificationsPage = lazy(() =>
  import('@/features/notifications/components/NotificationsPage').then((module) => ({ default: module.NotificationsPage })),
);

const SupplierPaymentsPage = lazyScreen(() => import('@/features/payments/components/SupplierPaymentsPage'), 'SupplierPaymentsPage');
const AddSupplierPaymentPage = lazyScreen(() => import('@/features/payments/components/AddSupplierPaymentPage'), 'AddSupplierPaymentPage');
const CollectionsPage = lazyScreen(() => import('@/features/payments/components/CollectionsPage'), 'CollectionsPage');
const AddCollectionPage = lazyScreen(() => import('@/features/payments/components/AddCollectionPage'), 'AddCollectionPage');
const UsersPage = lazyScreen(() => import('@/features/users/components/UsersPage'), 'UsersPage');
const AddUser = lazyScreen(() => import('@/features/users/components/AddUser'), 'AddUser');
const EditUser = lazyScreen(() => import('@/features/users/components/EditUser'), 'EditUser');
const DashboardPage = lazyScreen(() => import('@/features/dashboard/components/DashboardPage'), 'DashboardPage');

const QuickSaleShopChoice = lazyScreen(() => import('@/features/sales/quick-sale/components/QuickSaleShopChoice'), 'QuickSaleShopChoice');
const QuickSaleTabs = lazyScreen(() => import('@/features/sales/quick-sale/components/QuickSaleTabs'), 'QuickSaleTabs');

const ConfigurationScreen = lazyScreen(() => import('@/app/screens/ConfigurationScreen'), 'ConfigurationScreen');
const MercadoLibrePage = lazyScreen(() => import('@/features/integrations/mercado-libre/MercadoLibrePage'), 'MercadoLibrePage');
const MercadoPagoPage = lazyScreen(() => import('@/features/integrations/mercado-pago/components/MercadoPagoPage'), 'MercadoPagoPage');
const BoardsPage = lazyScreen(() => import('@/features/boards/components/BoardsPage'), 'BoardsPage');
const BoardPage = lazyScreen(() => import('@/features/boards/components/BoardPage'), 'BoardPage');
const ProductsPage = lazyScreen(() => import('@/features/products/components/ProductsPage'), 'ProductsPage');
const AddProduct = lazyScreen(() => import('@/features/products/components/AddProduct'), 'AddProduct');
const EditProduct = lazyScreen(() => import('@/features/products/components/EditProduct'), 'EditProduct');
const BulkEditProducts = lazyScreen(() => import('@/features/products/components/BulkEditProducts'), 'BulkEditProducts');
const OrdersPage = lazyScreen(() => import('@/features/sales/orders/components/OrdersPage'), 'OrdersPage');
const EditOrderRedirect = lazyScreen(() => import('@/features/sales/orders/components/EditOrderRedirect'), 'EditOrderRedirect');
const GiftProductsPage = lazyScreen(() => import('@/features/sales/gifts/GiftProductsPage'), 'GiftProductsPage');
const InvoicingPage = lazyScreen(() => import('@/features/sales/invoicing/InvoicingPage'), 'InvoicingPage');
const ChatPage = lazyScreen(() => import('@/features/chat/components/ChatPage'), 'ChatPage');
const ReturnPage = lazyScreen(() => import('@/features/sales/returns/components/ReturnPage'), 'ReturnPage');
const BulkUploadPage = lazyScreen(() => import('@/features/bulk-upload/components/BulkUploadPage'), 'BulkUploadPage');
const StoreListPage = lazyScreen(() => import('@/features/online-store/components/StoreListPage'), 'StoreListPage');
const CreateStorePage = lazyScreen(() => import('@/features/online-store/components/CreateStorePage'), 'CreateStorePage');
const StoreDashboard = lazyScreen(() => import('@/features/online-store/components/StoreDashboard'), 'StoreDashboard');
const StoreAppearancePage = lazyScreen(() => import('@/features/online-store/components/StoreDashboard'), 'AppearancePage');
const StoreContentPage = lazyScreen(() => import('@/features/online-store/components/StoreDashboard'), 'ContentPage');
const StoreShippingPage = lazyScreen(() => import('@/features/online-store/components/StoreDashboard'), 'ShippingPage');
const StorePaymentsPage = lazyScreen(() => import('@/features/online-store/components/StoreDashboard'), 'PaymentsPage');
const CashDeskShopChoice = lazyScreen(() => import('@/features/treasury/components/CashDeskShopChoice'), 'CashDeskShopChoice');
const ShopCashDeskPage = lazyScreen(() => import('@/features/treasury/components/ShopCashDeskPage'), 'ShopCashDeskPage');
const ChequesPage = lazyScreen(() => import('@/features/treasury/components/ChequesPage'), 'ChequesPage');
const ExpensesPage = lazyScreen(() => import('@/features/treasury/components/ExpensesPage'), 'ExpensesPage');
const AddExpensePage = lazyScreen(() => import('@/features/treasury/components/ExpenseFormPages'), 'AddExpensePage');
const EditExpensePage = lazyScreen(() => import('@/features/treasury/components/ExpenseFormPages'), 'EditExpensePage');
const CommissionAdvancesPage = lazyScreen(() => import('@/features/treasury/components/CommissionAdvancesPage'), 'CommissionAdvancesPage');
const ClosedCashDesksPage = lazyScreen(() => import('@/features/treasury/components/ClosedCashDesksPage'), 'ClosedCashDesksPage');
const SalesWizardPage = lazyScreen(() => import('@/features/sales/wizard/components/SalesWizardPage'), 'SalesWizardPage');


const ResourcesPage = lazyScreen(() => import('@/features/reservations/components/ResourcesPage'), 'ResourcesPage');
const CreateResourcePage = lazyScreen(() => import('@/features/reservations/components/ResourcePages'), 'CreateResourcePage');
const EditResourcePage = lazyScreen(() => import('@/features/reservations/components/ResourcePages'), 'EditResourcePage');
const SchedulePage = lazyScreen(() => import('@/features/reservations/components/SchedulePage'), 'SchedulePage');
const ExceptionsPage = lazyScreen(() => import('@/features/reservations/components/ExceptionsPage'), 'ExceptionsPage');
const ServicesPage = lazyScreen(() => import('@/features/reservations/components/ServicesPage'), 'ServicesPage');
const CreateServicePage = lazyScreen(() => import('@/features/reservations/components/ServicePages'), 'CreateServicePage');
const EditServicePage = lazyScreen(() => import('@/features/reservations/components/ServicePages'), 'EditServicePage');
const CalendarPage = lazyScreen(() => import('@/features/reservations/components/CalendarPage'), 'CalendarPage');
const CreateReservationPage = lazyScreen(() => import('@/features/reservations/components/CreateReservationPage'), 'CreateReservationPage');
const BookingNoticePage = lazyScreen(() => import('@/features/reservations/components/BookingPages'), 'BookingNoticePage');
const CreateBookingPage = lazyScreen(() => import('@/features/reservations/components/BookingPages'), 'CreateBookingPage');
const PoliciesNoticePage = lazyScreen(() => import('@/features/reservations/components/BookingPages'), 'PoliciesNoticePage');
const CreatePolicyPage = lazyScreen(() => import('@/features/reservations/components/BookingPages'), 'CreatePolicyPage');

// The sign-in screen is the first screen of nearly every start: its code is
// part of the entry script, so the first paint never waits on a second request.

/** A screen loaded when its route is first opened: the module and the name it exports. */
const categories = {
  list: lazyScreen(() => import('@/features/categories/components/CategoriesPage'), 'CategoriesPage'),
  add: lazyScreen(() => import('@/features/categories/components/AddCategory'), 'AddCategory'),
  addSub: lazyScreen(() => import('@/features/categories/components/AddSubcategory'), 'AddSubcategory'),
  edit: lazyScreen(() => import('@/features/categories/components/EditCategory'), 'EditCategory'),
};

const suppliers = {
  list: lazyScreen(() => import('@/features/suppliers/components/SuppliersPage'), 'SuppliersPage'),
  add: lazyScreen(() => import('@/features/suppliers/components/AddSupplier'), 'AddSupplier'),
  edit: lazyScreen(() => import('@/features/suppliers/components/EditSupplier'), 'EditSupplier'),
  catalog: lazyScreen(() => import('@/features/suppliers/components/BigSupplierCatalogPage'), 'BigSupplierCatalogPage'),
  priceUpdate: lazyScreen(() => import('@/features/suppliers/components/PendingPriceUpdatePage'), 'PendingPriceUpdatePage'),
};

const inventory = {
  choice: lazyScreen(() => import('@/features/inventory/components/InventoryPage'), 'InventoryPage'),
  shop: lazyScreen(() => import('@/features/inventory/components/ShopInventoryPage'), 'ShopInventoryPage'),
  bulk: lazyScreen(() => import('@/features/inventory/components/InventoryBulkPage'), 'InventoryBulkPage'),
  shops: lazyScreen(() => import('@/features/inventory/components/ShopsPage'), 'ShopsPage'),
  addShop: lazyScreen(() => import('@/features/inventory/components/AddShop'), 'AddShop'),
  editShop: lazyScreen(() => import('@/features/inventory/components/EditShop'), 'EditShop'),
  looseChoice: lazyScreen(() => import('@/features/loose-products/components/LooseProductsPage'), 'LooseShopChoice'),
  looseShop: lazyScreen(() => import('@/features/loose-products/components/LooseProductsPage'), 'ShopLooseProductsPage'),
  looseAdd: lazyScreen(() => import('@/features/loose-products/components/AddLooseProductPage'), 'AddLooseProductPage'),
  valuation: lazyScreen(() => import('@/features/inventory/components/ValuationPage'), 'ValuationPage'),
  shopValuation: lazyScreen(() => import('@/features/inventory/components/ShopValuationPage'), 'ShopValuationPage'),
  minStockChoice: lazyScreen(() => import('@/features/inventory/components/MinStockPages'), 'MinStockShopChoice'),
  minStock: lazyScreen(() => import('@/features/inventory/components/MinStockPages'), 'ShopMinStockPage'),
  transfers: lazyScreen(() => import('@/features/transfers/components/TransfersPage'), 'TransfersPage'),
  addTransfer: lazyScreen(() => import('@/features/transfers/components/CreateTransferPage'), 'CreateTransferPage'),
  dueDates: lazyScreen(() => import('@/features/purchasing/components/DueDatesCalendarPage'), 'DueDatesCalendarPage'),
};

const purchasing = {
  purchases: lazyScreen(() => import('@/features/purchasing/components/PurchasesPage'), 'PurchasesPage'),
  create: lazyScreen(() => import('@/features/purchasing/create/CreatePurchasePage'), 'CreatePurchasePage'),
};

const purchaseRequests = {
  list: lazyScreen(() => import('@/features/purchasing/requests/components/StockOrdersPage'), 'StockOrdersPage'),
  create: lazyScreen(() => import('@/features/purchasing/requests/components/StockOrderFormPage'), 'CreateStockOrderPage'),
  edit: lazyScreen(() => import('@/features/purchasing/requests/components/StockOrderFormPage'), 'EditStockOrderPage'),
};

const brands = {
  list: lazyScreen(() => import('@/features/brands/components/BrandsPage'), 'BrandsPage'),
  add: lazyScreen(() => import('@/features/brands/components/AddBrand'), 'AddBrand'),
  edit: lazyScreen(() => import('@/features/brands/components/EditBrand'), 'EditBrand'),
};

const ClientsPage = lazyScreen(() => import('@/features/clients/components/ClientsPage'), 'ClientsPage');
const AddClient = lazyScreen(() => import('@/features/clients/components/ClientFormPage'), 'AddClient');
const EditClient = lazyScreen(() => import('@/features/clients/components/ClientFormPage'), 'EditClient');
const DebtorsPage = lazyScreen(() => import('@/features/clients/components/DebtorsPage'), 'DebtorsPage');

// One list and one form for both sides of an initial debt, each route with its side.
const ClientInitialDebtsPage = lazyScreen(() => import('@/features/payments/initial-debts/components/InitialDebtsPage'), 'ClientInitialDebtsPage');
const AddClientInitialDebtPage = lazyScreen(() => import('@/features/payments/initial-debts/components/AddInitialDebtPage'), 'AddClientInitialDebtPage');
const SupplierInitialDebtsPage = lazyScreen(() => import('@/features/payments/initial-debts/components/InitialDebtsPage'), 'SupplierInitialDebtsPage');
const AddSupplierInitialDebtPage = lazyScreen(() => import('@/features/payments/initial-debts/components/AddInitialDebtPage'), 'AddSupplierInitialDebtPage');

const AllocateSupplierPaymentPage = lazyScreen(() => import('@/features/payments/allocation/components/AllocationPage'), 'AllocateSupplierPaymentPage');
const AllocateCollectionPage = lazyScreen(() => import('@/features/payments/allocation/components/AllocationPage'), 'AllocateCollectionPage');

const CheckoutFeesPage = lazyScreen(() => import('@/features/pricing/components/CheckoutFeesPage'), 'CheckoutFeesPage');
const AddCheckoutFee = lazyScreen(() => import('@/features/pricing/components/CheckoutFeeFormPage'), 'AddCheckoutFee');
const EditCheckoutFee = lazyScreen(() => import('@/features/pricing/components/CheckoutFeeFormPage'), 'EditCheckoutFee');
const RetailListsPage = lazyScreen(() => import('@/features/pricing/components/RateRulesPage'), 'RetailListsPage');
const PricesPage = lazyScreen(() => import('@/features/pricing/components/prices/PricesPage'), 'PricesPage');
const MassChangeSelectPage = lazyScreen(() => import('@/features/pricing/components/mass-change/MassChangeSelectPage'), 'MassChangeSelectPage');
const ModifySelectedPage = lazyScreen(() => import('@/features/pricing/components/mass-change/ModifySelectedPage'), 'ModifySelectedPage');
const MassChangePreviewPage = lazyScreen(() => import('@/features/pricing/components/mass-change/MassChangePreviewPage'), 'MassChangePreviewPage');
const PriceViewerPage = lazyScreen(() => import('@/features/pricing/components/viewer/PriceViewerPage'), 'PriceViewerPage');
const PriceTemplatesPage = lazyScreen(() => import('@/features/pricing/components/templates/PriceTemplatesPage'), 'PriceTemplatesPage');
const CreatePriceTemplate = lazyScreen(() => import('@/features/pricing/components/templates/CreatePriceTemplate'), 'CreatePriceTemplate');
const CreateRetailList = lazyScreen(() => import('@/features/pricing/components/RateRuleFormPage'), 'CreateRetailList');
const EditRetailList = lazyScreen(() => import('@/features/pricing/components/RateRuleFormPage'), 'EditRetailList');
const RetailPlansPage = lazyScreen(() => import('@/features/pricing/components/RateRulesPage'), 'RetailPlansPage');
const CreateRetailPlan = lazyScreen(() => import('@/features/pricing/components/RateRuleFormPage'), 'CreateRetailPlan');
const CouponsPage = lazyScreen(() => import('@/features/promotions/components/PromotionsPage'), 'CouponsPage');
const OffersPage = lazyScreen(() => import('@/features/promotions/components/PromotionsPage'), 'OffersPage');
const CreateCoupon = lazyScreen(() => import('@/features/promotions/components/PromotionFormPage'), 'CreateCoupon');
const EditCoupon = lazyScreen(() => import('@/features/promotions/components/PromotionFormPage'), 'EditCoupon');
const CreateOffer = lazyScreen(() => import('@/features/promotions/components/PromotionFormPage'), 'CreateOffer');
const EditOffer = lazyScreen(() => import('@/features/promotions/components/PromotionFormPage'), 'EditOffer');
const EditRetailPlan = lazyScreen(() => import('@/features/pricing/components/RateRuleFormPage'), 'EditRetailPlan');
const WholesalePlansPage = lazyScreen(() => import('@/features/pricing/components/WholesalePlansPage'), 'WholesalePlansPage');
const CreateWholesalePlan = lazyScreen(() => import('@/features/pricing/components/WholesalePlanFormPage'), 'CreateWholesalePlan');
const EditWholesalePlan = lazyScreen(() => import('@/features/pricing/components/WholesalePlanFormPage'), 'EditWholesalePlan');

/** Where the guard sends a user without a session. */
export const loginPath = '/login';

type Row = [path: string, key: string, right?: Right, extra?: Partial<Omit<RouteRow, 'path' | 'key' | 'right'>>];

const r = 'read' as const;
const w = 'write' as const;
const quickSale = { noSidebar: true };
const b2b = { bigSupplierOnly: true };
const PublishedProductsPage = lazyScreen(() => import('@/features/b2b-seller/products/PublishedProductsPage'), 'PublishedProductsPage');
const ConnectionRequestsPage = lazyScreen(() => import('@/features/b2b-seller/components/ConnectionRequestsPage'), 'ConnectionRequestsPage');
const B2BClientsPage = lazyScreen(() => import('@/features/b2b-seller/components/ClientsPage'), 'ClientsPage');
const SellerOrdersPage = lazyScreen(() => import('@/features/b2b-seller/orders/SellerOrdersPage'), 'SellerOrdersPage');
const PriceIncreasesPage = lazyScreen(() => import('@/features/b2b-seller/increases/PriceIncreasesPage'), 'PriceIncreasesPage');

const rows: Row[] = [
  [loginPath, '', r, { unguarded: true, screen: LoginPage }],
  // Home, assistant, configuration, notifications, boards
  ['/', '/', r, { screen: DashboardPage }],
  ['/chat', '/', r, { screen: ChatPage }],
  ['/configuracion', '/', r, { screen: ConfigurationScreen }],
  ['/configuracion/integraciones/mercado-pago', 'owner', r, { screen: MercadoPagoPage }],
  ['/configuracion/integraciones/mercado-libre', 'owner', r, { screen: MercadoLibrePage }],
  ['/notificaciones', '/', r, { screen: NotificationsPage }],
  ['/tableros', '/tableros', r, { screen: BoardsPage }],
  ['/tableros/:id', '/tableros', r, { screen: BoardPage }],
  // Users, clients, suppliers and brands
  ['/usuarios', '/usuarios', r, { screen: UsersPage }],
  ['/usuarios/agregar', '/usuarios', w, { screen: AddUser }],
  ['/usuarios/editar/:id', '/usuarios', w, { screen: EditUser }],
  ['/clientes', '/clientes/administrar', r, { screen: ClientsPage }],
  ['/clientes/agregar', '/clientes/administrar', w, { screen: AddClient }],
  ['/clientes/editar/:id', '/clientes/administrar', w, { screen: EditClient }],
  ['/clientes/deuda-inicial', '/clientes/deuda-inicial', r, { screen: ClientInitialDebtsPage }],
  ['/clientes/deuda-inicial/agregar', '/clientes/deuda-inicial', w, { screen: AddClientInitialDebtPage }],
  ['/clientes/deudores', '/clientes/administrar', r, { screen: DebtorsPage }],
  ['/proveedores', '/proveedores', r, { screen: suppliers.list }],
  ['/proveedores/agregar', '/proveedores', w, { screen: suppliers.add }],
  ['/proveedores/editar/:id', '/proveedores', w, { screen: suppliers.edit }],
  ['/proveedores/marcas', '/proveedores/marcas', r, { screen: brands.list }],
  ['/proveedores/marcas/agregar', '/proveedores/marcas', w, { screen: brands.add }],
  ['/proveedores/marcas/editar/:id', '/proveedores/marcas', w, { screen: brands.edit }],
  ['/big-supplier/:supplierId/catalogo', '/proveedores', r, { screen: suppliers.catalog }],
  ['/big-supplier/pending-price-update/:id', '/proveedores', r, { screen: suppliers.priceUpdate }],
  // Inventory, categories, warehouses and products
  ['/inventario', '/inventario/administrar', r, { screen: inventory.choice }],
  ['/inventario/local/:warehouseId', '/inventario/administrar', r, { screen: inventory.shop }],
  ['/inventario/local/:warehouseId/:bulkId', '/inventario/administrar', r, { screen: inventory.bulk }],
  ['/inventario/categorias', '/inventario/categorias', r, { screen: categories.list }],
  ['/inventario/categorias/agregar', '/inventario/categorias', w, { screen: categories.add }],
  ['/inventario/categorias/agregar/subcategoria/:categoryId', '/inventario/categorias', w, { screen: categories.addSub }],
  ['/inventario/categorias/editar/:categoryId', '/inventario/categorias', w, { screen: categories.edit }],
  ['/inventario/locales', '/inventario/locales', r, { screen: inventory.shops }],
  ['/inventario/locales/agregar', '/inventario/locales', w, { screen: inventory.addShop }],
  ['/inventario/locales/editar/:warehouseId', '/inventario/locales', w, { screen: inventory.editShop }],
  ['/inventario/productos', '/inventario/productos', r, { screen: ProductsPage }],
  ['/inventario/productos/agregar', '/inventario/productos', w, { screen: AddProduct }],
  ['/inventario/productos/editar/:productId', '/inventario/productos', w, { screen: EditProduct }],
  ['/inventario/productos/editar-masivo', '/inventario/productos', w, { screen: BulkEditProducts }],
  ['/inventario/productos/carga-masiva', '/inventario/productos', w, { screen: BulkUploadPage }],
  ['/inventario/productos/carga-masiva/:bulkId', '/inventario/productos', w, { screen: BulkUploadPage }],
  ['/inventario/sueltos', '/inventario/productos', r, { screen: inventory.looseChoice }],
  ['/inventario/sueltos/:warehouseId', '/inventario/productos', r, { screen: inventory.looseShop }],
  ['/inventario/sueltos/:warehouseId/agregar', '/inventario/productos', w, { screen: inventory.looseAdd }],
  ['/inventario/transferencia-de-mercaderia', '/inventario/transferencia-de-mercaderia', r, { screen: inventory.transfers }],
  ['/inventario/transferencia-de-mercaderia/agregar', '/inventario/transferencia-de-mercaderia', w, { screen: inventory.addTransfer }],
  ['/inventario/stocks-minimos', '/inventario/administrar', r, { screen: inventory.minStockChoice }],
  ['/inventario/stocks-minimos/local/:warehouseId', '/inventario/administrar', r, { screen: inventory.minStock }],
  ['/inventario/valuacion', '/inventario/administrar', r, { screen: inventory.valuation }],
  ['/inventario/valuacion/:warehouseId', '/inventario/administrar', r, { screen: inventory.shopValuation }],
  // Prices
  ['/precios', '/precios/administrar', w, { screen: PricesPage }],
  ['/precios/plantillas', '/precios/administrar', w, { screen: PriceTemplatesPage }],
  ['/precios/plantillas/crear', '/precios/administrar', w, { screen: CreatePriceTemplate }],
  ['/precios/aumento-masivo', '/precios/administrar', w, { screen: MassChangeSelectPage }],
  ['/precios/aumento-masivo/modificar-seleccionados', '/precios/administrar', w, { screen: ModifySelectedPage }],
  ['/precios/aumento-masivo/modificar-seleccionados/vista-previa', '/precios/administrar', w, { screen: MassChangePreviewPage }],
  ['/precios/listas-minoristas', '/precios/administrar', r, { screen: RetailListsPage }],
  ['/precios/listas-minoristas/crear', '/precios/administrar', w, { screen: CreateRetailList }],
  ['/precios/listas-minoristas/editar/:id', '/precios/administrar', w, { screen: EditRetailList }],
  ['/precios/planes-minoristas', '/precios/planes', r, { screen: RetailPlansPage }],
  ['/precios/planes-minoristas/crear', '/precios/planes', w, { screen: CreateRetailPlan }],
  ['/precios/planes-minoristas/editar/:id', '/precios/planes', w, { screen: EditRetailPlan }],
  ['/precios/planes-mayoristas', '/precios/planes-mayoristas', r, { screen: WholesalePlansPage }],
  ['/precios/planes-mayoristas/crear', '/precios/planes-mayoristas', w, { screen: CreateWholesalePlan }],
  ['/precios/planes-mayoristas/editar/:id', '/precios/planes-mayoristas', w, { screen: EditWholesalePlan }],
  ['/precios/recargos', '/precios/recargos', r, { screen: CheckoutFeesPage }],
  ['/precios/recargos/agregar', '/precios/recargos', w, { screen: AddCheckoutFee }],
  ['/precios/recargos/editar/:id', '/precios/recargos', w, { screen: EditCheckoutFee }],
  ['/precios/listas-de-precios', '/precios/administrar', r, { screen: PriceViewerPage }],
  // Purchases and payments to suppliers
  ['/compras', '/compras/administrar', r, { screen: purchasing.purchases }],
  ['/compras/crear', '/compras/administrar', w, { screen: purchasing.create }],
  ['/compras/solicitud-compra', '/compras/solicitud-compra', r, { screen: purchaseRequests.list }],
  ['/compras/solicitud-compra/crear', '/compras/solicitud-compra', w, { screen: purchaseRequests.create }],
  ['/compras/solicitud-compra/editar/:id', '/compras/solicitud-compra', w, { screen: purchaseRequests.edit }],
  ['/compras/vencimientos', '/compras/administrar', r, { screen: inventory.dueDates }],
  ['/compras/pagos', '/compras/pagos', r, { screen: SupplierPaymentsPage }],
  ['/compras/pagos/agregar', '/compras/pagos', w, { screen: AddSupplierPaymentPage }],
  ['/compras/pagos/asignar/:id', '/compras/pagos', w, { screen: AllocateSupplierPaymentPage }],
  ['/compras/deuda-inicial', '/compras/compra-inicial', r, { screen: SupplierInitialDebtsPage }],
  ['/compras/deuda-inicial/agregar', '/compras/compra-inicial', w, { screen: AddSupplierInitialDebtPage }],
  // Sales, collections and coupons
  ['/ventas', '/ventas/ordenes/administrar', r, { screen: OrdersPage }],
  ['/ventas/crear', '/ventas/ordenes/administrar', w, { screen: SalesWizardPage }],
  ['/ventas/crear-rapida', '/ventas/ordenes/administrar', w, { ...quickSale, screen: QuickSaleShopChoice }],
  ['/ventas/crear-rapida/:warehouseId', '/ventas/ordenes/administrar', w, { ...quickSale, screen: QuickSaleTabs }],
  ['/ventas/editar/:id', '/ventas/ordenes/administrar', w, { screen: EditOrderRedirect }],
  ['/ventas/devolucion/:orderId', '/ventas/ordenes/administrar', w, { screen: ReturnPage }],
  ['/ventas/facturacion', '/ventas/ordenes/administrar', w, { screen: InvoicingPage }],
  ['/ventas/productos-regalo', 'owner', r, { screen: GiftProductsPage }],
  ['/cobros', '/cobranzas/cobranzas', r, { screen: CollectionsPage }],
  ['/cobros/agregar', '/cobranzas/cobranzas', w, { screen: AddCollectionPage }],
  ['/cobros/asignar/:id', '/cobranzas/asignar', w, { screen: AllocateCollectionPage }],
  ['/cupones', '/cupones/administrar', r, { screen: CouponsPage }],
  ['/cupones/crear', '/cupones/administrar', w, { screen: CreateCoupon }],
  ['/cupones/editar/:id', '/cupones/administrar', w, { screen: EditCoupon }],
  ['/cupones/ofertas', '/ofertas/administrar', r, { screen: OffersPage }],
  ['/cupones/ofertas/crear', '/ofertas/administrar', w, { screen: CreateOffer }],
  ['/cupones/ofertas/editar/:id', '/ofertas/administrar', w, { screen: EditOffer }],
  // Treasury
  ['/caja', '/tesoreria/caja', r, { screen: CashDeskShopChoice }],
  ['/caja/local/:warehouseId', '/tesoreria/caja', r, { screen: ShopCashDeskPage }],
  ['/caja/cajas-cerradas', '/cobranzas/cobranzas', w, { screen: ClosedCashDesksPage }],
  ['/caja/gastos', '/tesoreria/gastos', r, { screen: ExpensesPage }],
  ['/caja/gastos/agregar', '/tesoreria/gastos', w, { screen: AddExpensePage }],
  ['/caja/gastos/editar/:id', '/tesoreria/gastos', w, { screen: EditExpensePage }],
  ['/caja/adelanto-de-comisiones', '/tesoreria/gastos', r, { screen: CommissionAdvancesPage }],
  ['/caja/cheques', '/tesoreria/cheques', r, { screen: ChequesPage }],
  // Reservations (the resource edit route asks for "/reservas/recursos", unlike its siblings)
  ['/reservas', '/reservas/administrar', r, { screen: CalendarPage }],
  ['/reservas/crear', '/reservas/administrar', w, { screen: CreateReservationPage }],
  ['/reservas/recursos', '/reservas/unidad-reservable', r, { screen: ResourcesPage }],
  ['/reservas/recursos/crear', '/reservas/unidad-reservable', w, { screen: CreateResourcePage }],
  ['/reservas/recursos/editar/:reservableId', '/reservas/recursos', w, { screen: EditResourcePage }],
  ['/reservas/recursos/:reservableId/horarios', '/reservas/unidad-reservable', w, { screen: SchedulePage }],
  ['/reservas/recursos/:reservableId/excepciones', '/reservas/unidad-reservable', w, { screen: ExceptionsPage }],
  ['/reservas/servicios', '/reservas/servicios', r, { screen: ServicesPage }],
  ['/reservas/servicios/crear', '/reservas/servicios', w, { screen: CreateServicePage }],
  ['/reservas/servicios/editar/:serviceId', '/reservas/servicios', w, { screen: EditServicePage }],
  ['/reservas/booking', '/reservas/booking', r, { screen: BookingNoticePage }],
  ['/reservas/booking/crear', '/reservas/booking', w, { screen: CreateBookingPage }],
  ['/reservas/politicas-cancelacion', '/reservas/administrar', r, { screen: PoliciesNoticePage }],
  ['/reservas/politicas-cancelacion/crear', '/reservas/administrar', w, { screen: CreatePolicyPage }],
  // B2B seller area (behind the big-supplier gate) and online store
  ['/ventas-b2b', '/ventas-b2b', r, { ...b2b, screen: PublishedProductsPage }],
  ['/ventas-b2b/productos', '/ventas-b2b', r, { ...b2b, screen: PublishedProductsPage }],
  ['/ventas-b2b/solicitudes', '/ventas-b2b', r, { ...b2b, screen: ConnectionRequestsPage }],
  ['/ventas-b2b/ordenes', '/ventas-b2b', r, { ...b2b, screen: SellerOrdersPage }],
  ['/ventas-b2b/clientes', '/ventas-b2b', r, { ...b2b, screen: B2BClientsPage }],
  ['/ventas-b2b/aumentos', '/ventas-b2b', r, { ...b2b, screen: PriceIncreasesPage }],
  ['/mi-tienda-online', 'owner', r, { screen: StoreListPage }],
  ['/mi-tienda-online/crear', 'owner', r, { screen: CreateStorePage }],
  ['/mi-tienda-online/:storeId', 'owner', r, { screen: StoreDashboard }],
  ['/mi-tienda-online/:storeId/apariencia', 'owner', r, { screen: StoreAppearancePage }],
  ['/mi-tienda-online/:storeId/informacion', 'owner', r, { screen: StoreContentPage }],
  ['/mi-tienda-online/:storeId/envios', 'owner', r, { screen: StoreShippingPage }],
  ['/mi-tienda-online/:storeId/pagos', 'owner', r, { screen: StorePaymentsPage }],
  // Any other path: the not-found screen, for those who may write brands (and owners).
  ['*', '/proveedores/marcas', w],
];

export const routeTable: readonly RouteRow[] = rows.map(([path, key, right = 'read', extra]) => ({ path, key, right, ...extra }));
