// The state of a purchase being made on "/compras/crear", and the changes the
// screen makes to it. Amounts are never stored here: `purchaseFigures` works
// them from the items, discounts and taxes whenever the screen draws.

import { purchaseItemsFromStockOrder } from '@/domain/purchasing/from-stock-order';
import { purchaseFigures, type DueDateChoice, type ExtraDiscountChoice, type PurchaseFormItem, type PurchaseTax } from '@/domain/purchasing/purchase-figures';
import { purchaseBody, type PurchaseBody } from '@/domain/purchasing/purchase-body';
import type { StockOrder } from '@/domain/purchasing/purchase-records';

export type Chosen = { id: string; name: string };

export type PurchaseForm = {
  supplier: Chosen | null;
  warehouse: Chosen | null;
  externalPurchaseId: string;
  productsReceived: boolean;
  items: PurchaseFormItem[];
  /** Every tax offered as a checkbox: the two presets, then the ones added by hand. */
  taxOptions: PurchaseTax[];
  checkedTaxIds: string[];
  dueDates: DueDateChoice[];
  extraDiscounts: ExtraDiscountChoice[];
  /** "Monto extra": at most one. */
  extraAmountMargin: number | null;
  /** The purchase request this purchase comes from. */
  stockOrderId: string | null;
};

export const presetTaxes: PurchaseTax[] = [
  { id: 'iva', type: 'IVA', percentage: 21 },
  { id: 'iibb', type: 'IIBB', percentage: 3.5 },
];

export function emptyPurchaseForm(): PurchaseForm {
  return {
    supplier: null,
    warehouse: null,
    externalPurchaseId: '',
    productsReceived: true,
    items: [],
    taxOptions: presetTaxes,
    checkedTaxIds: [],
    dueDates: [],
    extraDiscounts: [],
    extraAmountMargin: null,
    stockOrderId: null,
  };
}

/** Whether the form holds anything typed or chosen: such a form is kept as a draft until sent. */
export function holdsWork(form: PurchaseForm): boolean {
  return JSON.stringify(form) !== JSON.stringify(emptyPurchaseForm());
}

/** A kept draft back as a form: its due dates were stored as text. */
export function restoredPurchaseForm(kept: PurchaseForm): PurchaseForm {
  return { ...emptyPurchaseForm(), ...kept, dueDates: (kept.dueDates ?? []).map((entry) => ({ ...entry, dueDate: new Date(entry.dueDate) })) };
}

/** A form filled from a purchase request: its supplier, shop and items, naming the request. */
export function purchaseFormFromStockOrder(order: StockOrder): PurchaseForm {
  const supplierId = order.supplierId ?? order.rel_supplier?.id ?? null;
  const warehouseId = order.warehouseId ?? order.rel_warehouse?.id ?? null;
  return {
    ...emptyPurchaseForm(),
    supplier: supplierId ? { id: supplierId, name: order.rel_supplier?.name ?? '' } : null,
    warehouse: warehouseId ? { id: warehouseId, name: order.rel_warehouse?.name ?? '' } : null,
    items: purchaseItemsFromStockOrder(order),
    stockOrderId: order.id,
  };
}

/**
 * Another supplier or shop: the items were priced for the old supplier and
 * stocked in the old shop, and due dates that name the old supplier's
 * discounts go with them; the rest stays.
 */
export function withSupplier(form: PurchaseForm, supplier: Chosen | null): PurchaseForm {
  if (form.supplier?.id === supplier?.id) return { ...form, supplier };
  return {
    ...form,
    supplier,
    items: [],
    dueDates: form.dueDates.filter((entry) => !entry.supplierDiscountId),
  };
}

export function withWarehouse(form: PurchaseForm, warehouse: Chosen | null): PurchaseForm {
  if (form.warehouse?.id === warehouse?.id) return { ...form, warehouse };
  return { ...form, warehouse, items: [] };
}

/** A tax typed by hand joins the checkboxes, already checked. */
export function withCustomTax(form: PurchaseForm, tax: PurchaseTax): PurchaseForm {
  return { ...form, taxOptions: [...form.taxOptions, tax], checkedTaxIds: [...form.checkedTaxIds, tax.id] };
}

export function toggledTax(form: PurchaseForm, taxId: string, checked: boolean): PurchaseForm {
  const others = form.checkedTaxIds.filter((id) => id !== taxId);
  return { ...form, checkedTaxIds: checked ? [...others, taxId] : others };
}

export function checkedTaxes(form: PurchaseForm): PurchaseTax[] {
  return form.taxOptions.filter((tax) => form.checkedTaxIds.includes(tax.id));
}

export function formFigures(form: PurchaseForm) {
  return purchaseFigures({ items: form.items, taxes: checkedTaxes(form), dueDates: form.dueDates, extraDiscounts: form.extraDiscounts });
}

/** What "Crear compra" posts; call only once `purchaseFormErrors` finds nothing. */
export function formBody(form: PurchaseForm, businessId: string): PurchaseBody {
  return purchaseBody(
    {
      businessId,
      supplierId: form.supplier?.id ?? '',
      warehouseId: form.warehouse?.id ?? '',
      externalPurchaseId: form.externalPurchaseId,
      productsReceived: form.productsReceived,
      extraAmountMargin: form.extraAmountMargin,
      stockOrderId: form.stockOrderId,
    },
    formFigures(form),
  );
}
