// Purchases from suppliers (`purchase_purchases`): three unpaid ones whose
// due dates fall yesterday, today and next week, and one paid, so the due-date
// calendar has something to show on every start. Dates are local wall time.

const B1 = 'biz-almacen';

const pad = (value) => String(value).padStart(2, '0');
/** Local noon of the day `offset` days from `now`, as the back office writes it (no zone letter). */
function localDay(now, offset) {
  const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset, 12, 0, 0);
  return `${day.getFullYear()}-${pad(day.getMonth() + 1)}-${pad(day.getDate())}T12:00:00`;
}

function dueDate(now, offset, totalAmount, discountRate = 0) {
  const discountValue = Math.round(totalAmount * discountRate) / 100;
  return { dueDate: localDay(now, offset), supplierDiscountId: null, baseAmount: totalAmount, discountName: discountRate ? 'Pronto pago' : '', discountRate, discountValue, totalAmount: Math.round((totalAmount - discountValue) * 100) / 100 };
}

export function seedPurchases(tables, now = new Date()) {
  const supplierName = (id) => tables.supplier_suppliers.find((row) => row.id === id)?.name ?? null;
  const shopName = (id) => tables.inventory_warehouses.find((row) => row.id === id)?.name ?? null;
  const purchase = (id, supplierId, warehouseId, total, createdOffset, fields) => ({
    id, businessId: B1, supplierId, warehouseId, externalPurchaseId: `0001-${id.slice(4).padStart(8, '0')}`, stockOrderId: null,
    status: 'received', deliveryStatus: 'received', paymentStatus: 'pending', subtotal: total, subtotalWithDiscounts: total, appliedDiscounts: [], taxes: [],
    totalAmountWithTaxes: total, dueDates: [], extraDiscounts: [], extraAmountMargin: 0, initialPayment: 0, currentRemainingAmount: total,
    effectivePayables: 0, createdAt: localDay(now, createdOffset), createdBy: 'usr-owner', updatedAt: localDay(now, createdOffset),
    purchases_items: [], purchases_payables: [],
    rel_supplier: { id: supplierId, name: supplierName(supplierId), isBigSupplier: false },
    rel_warehouse: { id: warehouseId, name: shopName(warehouseId) },
    ...fields,
  });
  tables.purchase_purchases = [
    purchase('pur-ayer', 'sup-distrinorte', 'wh-centro', 45000, -20, { dueDates: [dueDate(now, -1, 45000)] }),
    purchase('pur-hoy', 'sup-mayorista', 'wh-centro', 120000, -10, { dueDates: [dueDate(now, 0, 60000, 5), dueDate(now, 7, 60000)] }),
    purchase('pur-semana', 'sup-distrinorte', 'wh-palermo', 30500.5, -3, { dueDates: [dueDate(now, 7, 30500.5, 2)] }),
    purchase('pur-paga', 'sup-mayorista', 'wh-deposito', 8000, -30, { status: 'completed', paymentStatus: 'paid', currentRemainingAmount: 0, effectivePayables: 8000, dueDates: [dueDate(now, 2, 8000)] }),
  ];
}
