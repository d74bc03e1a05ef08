// The texts of the sale cards. Screens that write their texts without
// accents (the returns screen) pass their own table.

import { lastUnitsText, negativeStockText, noStockText } from '@/domain/sales/stock-limits';

export const saleCardTexts = {
  moreOptions: 'Ver más opciones...',
  moreOptionsTitle: 'Ver medios de pago y recargos',
  /** The title where the options hold the client's plans (the card shows the payment methods itself). */
  planOptionsTitle: 'Más opciones del producto',
  chooseSupplier: 'Seleccionar un proveedor:',
  stockBySupplier: 'Stock por proveedores:',
  priceSummary: 'Resumen de precios',
  basePrice: 'Precio base:',
  finalPrice: 'Precio final:',
  gift: 'Marcar este producto como regalo',
  plan: 'Plan de precios',
  appliedPlan: 'Plan aplicado:',
  customPrice: 'Elegir precio personalizado',
  customPriceField: 'Precio personalizado',
  paymentMethods: 'Ver medios de pago',
  offers: 'Ofertas:',
  individualDiscount: 'Descuento individual',
  customFinalPrice: 'Precio personalizado',
  customFinalPriceField: 'Precio final personalizado',
  add: 'Agregar producto',
  quantity: 'Cantidad',
  units: 'unidades',
  supplier: 'Proveedor',
  unitsAvailable: 'unidades disponibles',
  unitAvailable: ' unidad disponible',
  noStock: noStockText,
  lastUnits: lastUnitsText,
  negativeStock: negativeStockText,
  noSupplier: 'Sin proveedor en este local',
  loose: 'SUELTO',
  price: 'Precio',
  roundQuantity: 'Redondear cantidad',
  roundPrice: 'Redondear precio',
  newQuantity: 'Nueva cantidad',
  newPrice: 'Nuevo precio',
  cancel: 'Cancelar',
  addLoose: 'Agregar',
  each: 'cada',
  available: 'Disponible:',
  looseNoStockTitle: 'Sin stock disponible',
  looseNoStockBefore: 'Este producto suelto no tiene stock disponible. Para agregar stock, dirígete a',
  looseNoStockLink: 'Inventario > Sueltos',
  looseNoStockAfter: 'de este local y abre una bolsa.',
};

export type SaleCardTexts = typeof saleCardTexts;

export const withTexts = (texts: Partial<SaleCardTexts> | undefined): SaleCardTexts => ({ ...saleCardTexts, ...texts });
