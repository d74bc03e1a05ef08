// Seed rows of prices and pricing rules: a price per demo variant, the retail
// lists and plans, the wholesale plans, the payment methods and the seven
// master payment types.

import { linkPrice, price, storeList, storePlan, storeWholesalePlan } from './pricing-rules.mjs';
import { seedPriceTemplates } from './price-changes.mjs';
import { linkMany } from './relations.mjs';

const B1 = 'biz-almacen';

/** The master payment types; the cheque's id is the page's configured cheque type. */
export const masterCheckoutFees = [
  ['mdcf-mercadopago', 'MercadoPago', 'SiMercadoPago'],
  ['mdcf-credito', 'Tarjeta de crédito', 'BsCreditCard'],
  ['mdcf-debito', 'Tarjeta de débito', 'BsCreditCardFill'],
  ['mdcf-efectivo', 'Efectivo', 'LiaMoneyBillSolid'],
  ['mdcf-transferencia', 'Transferencia bancaria', 'MdOutlineAccountBalance'],
  ['mdcf-cuenta', 'Cuenta corriente', 'BiMoneyWithdraw'],
  ['sCVbcgYBHRjCN8', 'Cheque', 'LiaMoneyCheckAltSolid'],
];
/** One price per demo variant from its product's supplier; the first milk also from a second supplier. */
function seedPrices(variants, at) {
  const rows = [];
  variants.forEach((variant, index) => {
    const supplierId = variant.product.products_suppliers?.[0]?.supplierId;
    if (!supplierId) return;
    rows.push(price(`prc-${variant.id}`, variant, supplierId, 500 + index * 150, at));
  });
  const milk = variants.find((variant) => variant.id === 'prd-leche-v1');
  if (milk) rows.push(price('prc-prd-leche-v1-sur', milk, 'sup-mayorista', 480, at));
  // A variant whose only price was switched off: the price list shows it without prices.
  const peach = rows.find((row) => row.variantId === 'prd-yogur-v3');
  if (peach) peach.isActive = false;
  return rows;
}

export function seedPricing(tables, at) {
  const prices = seedPrices(tables.catalog_products_variants, at);
  const who = { createdAt: at(3), createdBy: 'usr-owner', updatedAt: at(3) };
  const lists = [
    { id: 'pl-vecinos', businessId: B1, name: 'Vecinos del barrio', type: 'discount', rate: 10, isActive: true, ...who, buyers: ['buy-ana', 'buy-lucia'] },
    { id: 'pl-recargo', businessId: B1, name: 'Recargo fin de semana', type: 'increment', rate: 5, isActive: false, ...who, buyers: ['buy-jorge'] },
  ];
  const plans = [
    { id: 'pp-lacteos', businessId: B1, name: 'Lácteos para Jorge', type: 'discount', rate: 15, isActive: true, ...who, buyers: ['buy-jorge', 'buy-ana'], products: ['prd-leche', 'prd-yogur'] },
  ];
  const wholesale = [
    {
      id: 'pw-club',
      businessId: B1,
      name: 'Club mayorista',
      rate: 25,
      isActive: true,
      applyToAll: false,
      ...who,
      updatedBy: 'usr-owner',
      buyerIds: ['buy-club'],
      brandIds: ['br-arcor'],
      variants: [{ variantId: 'prd-leche-v1', supplierId: 'sup-distrinorte', rate: 20 }, { variantId: 'prd-leche-v1', supplierId: 'sup-mayorista', rate: 22 }],
    },
  ];
  const fees = [
    ['cf-efectivo', 'mdcf-efectivo', 'Efectivo', 0, 'LiaMoneyBillSolid', false],
    ['cf-debito', 'mdcf-debito', 'Tarjeta de débito', 0, 'BsCreditCardFill', true],
    ['cf-credito-3', 'mdcf-credito', 'Tarjeta de crédito 3 cuotas', 15, 'BsCreditCard', true],
    ['cf-transferencia', 'mdcf-transferencia', 'Transferencia bancaria', 0, 'MdOutlineAccountBalance', false],
    ['cf-cheque', 'sCVbcgYBHRjCN8', 'Cheque', 0, 'LiaMoneyCheckAltSolid', false],
  ].map(([id, checkoutFeeMdId, name, rate, icon, isElectronic]) => ({ id, businessId: B1, checkoutFeeMdId, name, rate, icon, isElectronic, createdAt: at(2), updatedAt: at(2) }));

  Object.assign(tables, {
    pricing_prices: prices,
    pricing_price_lists: [],
    pricing_price_list_buyers: [],
    pricing_price_plans: [],
    pricing_price_plans_buyers: [],
    pricing_price_plans_products: [],
    pricing_price_wholesaler_plans: [],
    pricing_price_wholesaler_plan_buyers: [],
    pricing_price_wholesaler_plan_variants: [],
    pricing_price_wholesaler_plan_brands: [],
    pricing_price_checkout_fees: fees,
    masterdata_checkout_fees: masterCheckoutFees.map(([id, name, icon]) => ({ id, name, icon, createdAt: at(1) })),
  });
  seedPriceTemplates(tables, at);
  for (const variant of tables.catalog_products_variants) linkMany(variant, 'rel_prices', tables, 'pricing_prices', 'variantId');
  for (const row of prices) linkPrice(tables, row);
  for (const { buyers, ...list } of lists) storeList(tables, list, buyers);
  for (const { buyers, products, ...plan } of plans) storePlan(tables, plan, buyers, products);
  for (const plan of wholesale) storeWholesalePlan(tables, plan);
}
