// The dashboard's report views for "Almacén Don Pepe" (GraphQL tables the
// home screen reads, months 1..12 of the current year) and the checklist's
// `orders_orders`. Its low-stock list reads the stock of inventory.mjs.

const B1 = 'biz-almacen';

/** Sales by month up to now: the previous month sold 1.000 and this month 1.250. */
function monthlyTotals(current) {
  const previous = current === 1 ? 12 : current - 1;
  const months = [...new Set([...Array.from({ length: current }, (_, index) => index + 1), previous])];
  return months.map((month) => ({
    month,
    total: month === current ? 1250 : month === previous ? 1000 : 600 + month * 40,
    margin: month === current ? 430 : month === previous ? 400 : 150 + month * 12,
  }));
}

export function seedReports(now = new Date()) {
  const month = now.getMonth() + 1;
  const totals = monthlyTotals(month);
  const view = (rows) => rows.map((row) => ({ businessId: B1, ...row }));
  return {
    orders_view_total_sells_month: view([{ month, total_current_month: '1250.00' }]),
    orders_view_monthly_net_margin: view(totals.map((row) => ({ month: row.month, monthly_net_margin: row.margin.toFixed(2) }))),
    treasury_view_total_expenses_month: view([{ month, total_mes_actual: '320.00' }]),
    orders_view_total_kg: view([{ month, total_kg: '86.5' }]),
    orders_view_total_by_month: view(totals.map((row) => ({ month: row.month, total: row.total.toFixed(2) }))),
    disbursements_view_total_disbursement_month: view([{ month, total_current_month: '540.00' }]),
    collections_view_total_deposits_month: view([{ month, total_current_month: '910.00' }]),
    orders_view_order_item_monthly_summary: view([
      { month, variantId: 'prd-leche-v1', title: 'Leche entera 1 L', combinationString: 'NONE', image: null, total_quantity: 48, total_margin: '96.00' },
      { month, variantId: 'prd-alfajor-v1', title: 'Alfajor triple', combinationString: 'Chocolate', image: null, total_quantity: 35, total_margin: '140.00' },
      { month, variantId: 'prd-queso-v1', title: 'Queso cremoso', combinationString: 'NONE', image: null, total_quantity: 6, total_margin: '180.00' },
      { month: month === 1 ? 12 : month - 1, variantId: 'prd-agua-v1', title: 'Agua mineral 2 L', combinationString: 'NONE', image: null, total_quantity: 90, total_margin: '300.00' },
    ]),
  };
}

const amount = (value) => {
  const number = Number(value);
  return Number.isFinite(number) ? number : 0;
};
const money = (value) => (Math.round(value * 100) / 100).toFixed(2);

/**
 * Readers of the order report views as of now: the seeded figures plus what
 * the stored orders of this year add, month by month (a cancelled order adds
 * nothing), so a sale made on the page moves the home screen's figures. The
 * orders are summed once, and only when a query names one of these views.
 */
export function orderFigureReaders(tables, now = new Date()) {
  let sums;
  const orderSums = () => {
    if (sums) return sums;
    const sold = new Map();
    const margin = new Map();
    for (const order of tables.orders_orders ?? []) {
      const created = new Date(order.createdAt);
      if (order.status === 'cancelled' || Number.isNaN(created.getTime()) || created.getFullYear() !== now.getFullYear()) continue;
      const month = created.getMonth() + 1;
      sold.set(month, (sold.get(month) ?? 0) + amount(order.total));
      const cost = (order.order_items ?? []).reduce((sum, line) => sum + amount(line.baseCost) * amount(line.quantity), 0);
      const lines = (order.order_items ?? []).reduce((sum, line) => sum + amount(line.finalPrice), 0);
      margin.set(month, (margin.get(month) ?? 0) + lines - cost);
    }
    const current = now.getMonth() + 1;
    sums = { sold, margin, thisMonth: new Map(sold.has(current) ? [[current, sold.get(current)]] : []) };
    return sums;
  };
  const add = (rows, field, extra) =>
    rows.map((row) => (extra.has(row.month) ? { ...row, [field]: money(amount(row[field]) + extra.get(row.month)) } : row));
  const withMonths = (rows, field, extra) => {
    if (extra.size === 0) return rows;
    const seen = new Set(rows.map((row) => row.month));
    const businessId = rows[0]?.businessId;
    const missing = [...extra.keys()].filter((month) => !seen.has(month)).map((month) => ({ businessId, month, [field]: '0.00' }));
    return add([...rows, ...missing], field, extra);
  };
  return {
    orders_view_total_sells_month: () => add(tables.orders_view_total_sells_month ?? [], 'total_current_month', orderSums().thisMonth),
    orders_view_total_by_month: () => withMonths(tables.orders_view_total_by_month ?? [], 'total', orderSums().sold),
    orders_view_monthly_net_margin: () => withMonths(tables.orders_view_monthly_net_margin ?? [], 'monthly_net_margin', orderSums().margin),
  };
}

/** The sales orders table as the checklist's "first sale" reads it. */
export function seedChecklistTables() {
  return {
    orders_orders: [{ id: 'ord-1', businessId: B1, status: 'completed', total: '1250.00', createdAt: new Date().toISOString() }],
  };
}
