// The screen of each destination, loaded when its route is first opened (the
// sign-in screen's is part of the entry script, so a start never waits on a
// second request for it). A destination missing here is a route whose screen
// has not been built yet: it shows the not-found screen after the rights check
// and its menu entry stays hidden. Only the route table reads this map, so the
// rights check and the menu's rules never load a screen.

import { lazy, type ComponentType } from 'react';
import { LoginPage } from '@/features/auth/components/LoginPage';
import { lazyScreen } from '@/lib/lazy-libraries';
import type { DestinationName } from '@/lib/destinations';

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

const PublishedProductsPage = lazyScreen(() => import('@/features/b2b-seller/products/PublishedProductsPage'), 'PublishedProductsPage');
const ConnectionRequestsPage = lazyScreen(() => import('@/features/b2b-seller/components/ConnectionRequestsPage'), 'ConnectionRequestsPage');
const B2BClientsPage = lazyScreen(() => import('@/features/b2b-seller/components/ClientsPage'), 'ClientsPage');
const SellerOrdersPage = lazyScreen(() => import('@/features/b2b-seller/orders/SellerOrdersPage'), 'SellerOrdersPage');
const PriceIncreasesPage = lazyScreen(() => import('@/features/b2b-seller/increases/PriceIncreasesPage'), 'PriceIncreasesPage');

export const routeScreens: Partial<Record<DestinationName, ComponentType>> = {
  login: LoginPage,
  home: DashboardPage,
  chat: ChatPage,
  configuracion: ConfigurationScreen,
  configuracionIntegracionesMercadoPago: MercadoPagoPage,
  configuracionIntegracionesMercadoLibre: MercadoLibrePage,
  notificaciones: NotificationsPage,
  tableros: BoardsPage,
  tablerosById: BoardPage,
  usuarios: UsersPage,
  usuariosAgregar: AddUser,
  usuariosEditar: EditUser,
  clientes: ClientsPage,
  clientesAgregar: AddClient,
  clientesEditar: EditClient,
  clientesDeudaInicial: ClientInitialDebtsPage,
  clientesDeudaInicialAgregar: AddClientInitialDebtPage,
  clientesDeudores: DebtorsPage,
  proveedores: suppliers.list,
  proveedoresAgregar: suppliers.add,
  proveedoresEditar: suppliers.edit,
  proveedoresMarcas: brands.list,
  proveedoresMarcasAgregar: brands.add,
  proveedoresMarcasEditar: brands.edit,
  bigSupplierCatalogo: suppliers.catalog,
  bigSupplierPendingPriceUpdate: suppliers.priceUpdate,
  inventario: inventory.choice,
  inventarioLocal: inventory.shop,
  inventarioLocalByWarehouseIdAndBulkId: inventory.bulk,
  inventarioCategorias: categories.list,
  inventarioCategoriasAgregar: categories.add,
  inventarioCategoriasAgregarSubcategoria: categories.addSub,
  inventarioCategoriasEditar: categories.edit,
  inventarioLocales: inventory.shops,
  inventarioLocalesAgregar: inventory.addShop,
  inventarioLocalesEditar: inventory.editShop,
  inventarioProductos: ProductsPage,
  inventarioProductosAgregar: AddProduct,
  inventarioProductosEditar: EditProduct,
  inventarioProductosEditarMasivo: BulkEditProducts,
  inventarioProductosCargaMasiva: BulkUploadPage,
  inventarioProductosCargaMasivaByBulkId: BulkUploadPage,
  inventarioSueltos: inventory.looseChoice,
  inventarioSueltosByWarehouseId: inventory.looseShop,
  inventarioSueltosAgregar: inventory.looseAdd,
  inventarioTransferenciaDeMercaderia: inventory.transfers,
  inventarioTransferenciaDeMercaderiaAgregar: inventory.addTransfer,
  inventarioStocksMinimos: inventory.minStockChoice,
  inventarioStocksMinimosLocal: inventory.minStock,
  inventarioValuacion: inventory.valuation,
  inventarioValuacionByWarehouseId: inventory.shopValuation,
  precios: PricesPage,
  preciosPlantillas: PriceTemplatesPage,
  preciosPlantillasCrear: CreatePriceTemplate,
  preciosAumentoMasivo: MassChangeSelectPage,
  preciosAumentoMasivoModificarSeleccionados: ModifySelectedPage,
  preciosAumentoMasivoModificarSeleccionadosVistaPrevia: MassChangePreviewPage,
  preciosListasMinoristas: RetailListsPage,
  preciosListasMinoristasCrear: CreateRetailList,
  preciosListasMinoristasEditar: EditRetailList,
  preciosPlanesMinoristas: RetailPlansPage,
  preciosPlanesMinoristasCrear: CreateRetailPlan,
  preciosPlanesMinoristasEditar: EditRetailPlan,
  preciosPlanesMayoristas: WholesalePlansPage,
  preciosPlanesMayoristasCrear: CreateWholesalePlan,
  preciosPlanesMayoristasEditar: EditWholesalePlan,
  preciosRecargos: CheckoutFeesPage,
  preciosRecargosAgregar: AddCheckoutFee,
  preciosRecargosEditar: EditCheckoutFee,
  preciosListasDePrecios: PriceViewerPage,
  compras: purchasing.purchases,
  comprasCrear: purchasing.create,
  comprasSolicitudCompra: purchaseRequests.list,
  comprasSolicitudCompraCrear: purchaseRequests.create,
  comprasSolicitudCompraEditar: purchaseRequests.edit,
  comprasVencimientos: inventory.dueDates,
  comprasPagos: SupplierPaymentsPage,
  comprasPagosAgregar: AddSupplierPaymentPage,
  comprasPagosAsignar: AllocateSupplierPaymentPage,
  comprasDeudaInicial: SupplierInitialDebtsPage,
  comprasDeudaInicialAgregar: AddSupplierInitialDebtPage,
  ventas: OrdersPage,
  ventasCrear: SalesWizardPage,
  ventasCrearRapida: QuickSaleShopChoice,
  ventasCrearRapidaByWarehouseId: QuickSaleTabs,
  ventasEditar: EditOrderRedirect,
  ventasDevolucion: ReturnPage,
  ventasFacturacion: InvoicingPage,
  ventasProductosRegalo: GiftProductsPage,
  cobros: CollectionsPage,
  cobrosAgregar: AddCollectionPage,
  cobrosAsignar: AllocateCollectionPage,
  cupones: CouponsPage,
  cuponesCrear: CreateCoupon,
  cuponesEditar: EditCoupon,
  cuponesOfertas: OffersPage,
  cuponesOfertasCrear: CreateOffer,
  cuponesOfertasEditar: EditOffer,
  caja: CashDeskShopChoice,
  cajaLocal: ShopCashDeskPage,
  cajaCajasCerradas: ClosedCashDesksPage,
  cajaGastos: ExpensesPage,
  cajaGastosAgregar: AddExpensePage,
  cajaGastosEditar: EditExpensePage,
  cajaAdelantoDeComisiones: CommissionAdvancesPage,
  cajaCheques: ChequesPage,
  reservas: CalendarPage,
  reservasCrear: CreateReservationPage,
  reservasRecursos: ResourcesPage,
  reservasRecursosCrear: CreateResourcePage,
  reservasRecursosEditar: EditResourcePage,
  reservasRecursosHorarios: SchedulePage,
  reservasRecursosExcepciones: ExceptionsPage,
  reservasServicios: ServicesPage,
  reservasServiciosCrear: CreateServicePage,
  reservasServiciosEditar: EditServicePage,
  reservasBooking: BookingNoticePage,
  reservasBookingCrear: CreateBookingPage,
  reservasPoliticasCancelacion: PoliciesNoticePage,
  reservasPoliticasCancelacionCrear: CreatePolicyPage,
  ventasB2b: PublishedProductsPage,
  ventasB2bProductos: PublishedProductsPage,
  ventasB2bSolicitudes: ConnectionRequestsPage,
  ventasB2bOrdenes: SellerOrdersPage,
  ventasB2bClientes: B2BClientsPage,
  ventasB2bAumentos: PriceIncreasesPage,
  miTiendaOnline: StoreListPage,
  miTiendaOnlineCrear: CreateStorePage,
  miTiendaOnlineByStoreId: StoreDashboard,
  miTiendaOnlineApariencia: StoreAppearancePage,
  miTiendaOnlineInformacion: StoreContentPage,
  miTiendaOnlineEnvios: StoreShippingPage,
  miTiendaOnlinePagos: StorePaymentsPage,
};
