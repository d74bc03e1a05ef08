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

/** The sales orders table as the checklist's "first sale" reads it. */
export function seedChecklistTables() {
  return {
    orders_orders: [{ id: 'ord-1', businessId: B1, status: 'completed', total: '1250.00', createdAt: new Date().toISOString() }],
  };
}
