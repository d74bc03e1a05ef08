// The coupon and offer form: its values as typed, what a kind needs before the
// form may be sent, and the body the core service takes. A value out of range
// counts as missing, so "0 to pay of 3" or "150 %" never reach the engine.

import { fieldNumberText } from '@/lib/format/numbers';
import { isCartKind, usesLeft, type Coupon, type Promotion, type PromotionKind } from '@/domain/promotions/promotion';
import { parseMoney } from '@/lib/format/money';
import { readPercent } from '@/lib/format/percent';
import type { PromotionKindName } from '@/services/promotions/promotion-reads';
import { isKnownKind } from './promotion-texts';
import { dayTextError } from '@/lib/format/dates';
import { textOf } from '@/lib/format/text';

export type RuleDraft = { greaterThan: string; percentDiscount: string };

/** Configuration values as typed ("2,5", "1.000,00"). */
export type ConfigurationDraft = {
  unitToBuy?: string;
  unitToPay?: string;
  percentDiscount?: string;
  amountDiscount?: string;
  refundLimit?: string;
  minimumPurchase?: string;
  rules?: RuleDraft[];
};

export type ChosenVariant = { variantId: string; label: string };
export type ChosenBuyer = { id: string; name: string };

export type PromotionFormValues = {
  name: string;
  isActive: boolean;
  discountType: PromotionKind | '-1';
  configuration: ConfigurationDraft | null;
  isAllBuyer: boolean;
  applyingBuyers: ChosenBuyer[];
  isAllVariants: boolean;
  products: ChosenVariant[];
  /** "YYYY-MM-DD" or empty. */
  deadline: string;
  limitQuantity: string;
};

export const emptyPromotionForm: PromotionFormValues = {
  name: '', isActive: true, discountType: '-1', configuration: null, isAllBuyer: true, applyingBuyers: [], isAllVariants: true, products: [], deadline: '', limitQuantity: '0',
};

export const emptyRule: RuleDraft = { greaterThan: '', percentDiscount: '' };

const progressive = (kind: string) => kind === 'productProgressiveQuantity' || kind === 'cartProgressiveAmount';

/** A new kind starts from a blank configuration; a cart kind needs no products. */
export function chooseKind(values: PromotionFormValues, kind: PromotionKind): PromotionFormValues {
  const next = { ...values, discountType: kind, configuration: progressive(kind) ? { rules: [{ ...emptyRule }] } : null };
  return isCartKind(kind) ? { ...next, products: [], isAllVariants: true } : next;
}

// Readers: undefined for empty, unreadable or out-of-range text.
const whole = (text: string | undefined, min = 0): number | undefined => {
  const trimmed = text?.trim() ?? '';
  if (!/^\d+$/.test(trimmed)) return undefined;
  const value = Number(trimmed);
  return value >= min ? value : undefined;
};
const percent = (text: string | undefined): number | undefined => {
  const value = readPercent(text ?? '');
  return value !== undefined && value >= 0 && value <= 100 ? value : undefined;
};
const amount = (text: string | undefined): number | undefined => {
  if (!text?.trim() || !/^\d[\d.]*(,\d+)?$|^\d+(\.\d+)?$/.test(text.trim().replace(/^\$\s*/, ''))) return undefined;
  return parseMoney(text);
};
/** An optional amount (refund limit, minimum purchase): empty is 0. */
const optionalAmount = (text: string | undefined): number | undefined => (text?.trim() ? amount(text) : 0);

const kindMessages: Record<PromotionKind, string> = {
  productNxM: 'Completa la configuración del descuento 2x1',
  productProgressiveQuantity: 'Completa todas las reglas de descuento progresivo por cantidad',
  productUnityPercent: 'Ingresa el porcentaje de descuento por unidad',
  cartPercent: 'Ingresa el porcentaje de descuento en el carrito',
  cartAmount: 'Ingresa el monto de descuento en el carrito',
  cartProgressiveAmount: 'Completa todas las reglas de descuento progresivo por monto',
};

/** The kind's configuration as the back office keeps it, or undefined while a value is missing or out of range. */
export function readConfiguration(kind: PromotionKind, draft: ConfigurationDraft | null): Record<string, unknown> | undefined {
  const config = draft ?? {};
  const refundLimit = optionalAmount(config.refundLimit);
  const minimumPurchase = optionalAmount(config.minimumPurchase);
  const rules = (threshold: (text: string) => number | undefined) => {
    const read = (config.rules ?? []).map((rule) => ({ greaterThan: threshold(rule.greaterThan), percentDiscount: percent(rule.percentDiscount) }));
    return read.length > 0 && read.every((rule) => rule.greaterThan !== undefined && rule.percentDiscount !== undefined) ? read : undefined;
  };
  switch (kind) {
    case 'productNxM': {
      const unitToBuy = whole(config.unitToBuy, 1);
      const unitToPay = whole(config.unitToPay);
      return unitToBuy !== undefined && unitToPay !== undefined && unitToPay <= unitToBuy ? { unitToBuy, unitToPay } : undefined;
    }
    case 'productProgressiveQuantity':
    case 'cartProgressiveAmount': {
      const read = rules(kind === 'productProgressiveQuantity' ? (text) => whole(text) : amount);
      return read && refundLimit !== undefined ? { rules: read, refundLimit } : undefined;
    }
    case 'productUnityPercent':
    case 'cartPercent': {
      const percentDiscount = percent(config.percentDiscount);
      return percentDiscount !== undefined && refundLimit !== undefined && minimumPurchase !== undefined ? { percentDiscount, refundLimit, minimumPurchase } : undefined;
    }
    case 'cartAmount': {
      const amountDiscount = amount(config.amountDiscount);
      return amountDiscount !== undefined && minimumPurchase !== undefined ? { amountDiscount, minimumPurchase } : undefined;
    }
  }
}

/** What the form still needs, one message each (the submit button waits for none). */
export function missingValues(values: PromotionFormValues): string[] {
  if (values.discountType === '-1') return ['Selecciona un tipo de descuento'];
  const kind = values.discountType;
  const missing: string[] = [];
  if (!readConfiguration(kind, values.configuration)) missing.push(kindMessages[kind]);
  if (!isCartKind(kind) && !values.isAllVariants && values.products.length === 0) missing.push('Selecciona al menos un producto');
  return missing;
}

/** The form's own checks: a name, a whole use limit of 0 or more and, when typed, a real day. */
export function formProblems(values: PromotionFormValues): { name?: string; limitQuantity?: string; deadline?: string } {
  const problems: { name?: string; limitQuantity?: string; deadline?: string } = {};
  if (!values.name.trim()) problems.name = 'Este campo es requerido';
  if (whole(values.limitQuantity) === undefined) problems.limitQuantity = 'Ingresá un número entero de 0 o más';
  const deadline = dayTextError(values.deadline);
  if (deadline) problems.deadline = deadline;
  return problems;
}

const configKeys: Record<PromotionKind, string> = {
  productNxM: 'productNXMConfig',
  productProgressiveQuantity: 'productProgressiveQuantityConfig',
  productUnityPercent: 'productUnityPercentConfig',
  cartPercent: 'cartPercentConfig',
  cartAmount: 'cartAmountConfig',
  cartProgressiveAmount: 'cartProgressiveAmountConfig',
};

/** The create and edit body; call it only when `missingValues` and `formProblems` are empty. */
export function promotionBody(kind: PromotionKindName, values: PromotionFormValues): Record<string, unknown> {
  if (values.discountType === '-1') throw new Error('promotionBody: no kind chosen');
  const configuration = readConfiguration(values.discountType, values.configuration);
  const products = isCartKind(values.discountType) || values.isAllVariants || values.products.length === 0 ? null : values.products.map((entry) => ({ originType: 'item', variantId: entry.variantId }));
  const body: Record<string, unknown> = {
    name: values.name.trim(),
    isActive: values.isActive,
    discountType: values.discountType,
    isAllVariants: Boolean(values.isAllVariants),
    configuration: { [configKeys[values.discountType]]: configuration },
    products,
    deadline: values.deadline || null,
    limitQuantity: parseMoney(values.limitQuantity),
  };
  if (kind === 'coupon') {
    body.isAllBuyer = values.isAllBuyer;
    body.applyingBuyersIds = values.isAllBuyer || values.applyingBuyers.length === 0 ? null : values.applyingBuyers.map((buyer) => buyer.id);
  }
  return body;
}

// A stored number is shown with the decimal comma; a stored text is what was
// typed, read the way the engine reads it, so it comes back unchanged ("1.000"
// is a thousand, not 1,000).
const typed = (value: unknown): string | undefined => {
  if (value === null || value === undefined) return undefined;
  return typeof value === 'number' ? fieldNumberText(value) : String(value);
};

type CoveredVariant = { variantId: string; variant?: { combination?: string | null; product?: { title?: string | null } | null } | null };

/** "Remera (Rojo / M)": a covered variant as the form lists it. */
export function variantText(entry: CoveredVariant): string {
  const title = entry.variant?.product?.title ?? 'Producto';
  return entry.variant?.combination ? `${title} (${entry.variant.combination})` : title;
}

/** The edit form starts from the promotion chosen in the list. */
export function formValuesOf(promotion: Promotion & Partial<Coupon> & { coupons_buyers_applyings?: { buyerId: string; rel_buyer?: { name?: string | null; lastName?: string | null } | null }[] | null }): PromotionFormValues {
  const config = promotion.configuration ?? {};
  const covered = ((promotion.coupons_variants ?? promotion.offers_variants ?? []) as CoveredVariant[]).map((entry) => ({ variantId: entry.variantId, label: variantText(entry) }));
  return {
    name: textOf(promotion.name),
    isActive: promotion.isActive,
    // A kind the page does not know cannot be edited as it stands: the form starts without one.
    discountType: isKnownKind(promotion.discountType) ? promotion.discountType : '-1',
    configuration: {
      unitToBuy: typed(config.unitToBuy), unitToPay: typed(config.unitToPay), percentDiscount: typed(config.percentDiscount), amountDiscount: typed(config.amountDiscount),
      refundLimit: typed(config.refundLimit), minimumPurchase: typed(config.minimumPurchase),
      rules: config.rules?.map((rule) => ({ greaterThan: typed(rule.greaterThan) ?? '', percentDiscount: typed(rule.percentDiscount) ?? '' })),
    },
    isAllBuyer: promotion.isAllBuyer ?? true,
    applyingBuyers: (promotion.coupons_buyers_applyings ?? []).map((link) => ({ id: link.buyerId, name: [link.rel_buyer?.name, link.rel_buyer?.lastName].filter(Boolean).join(' ') || 'Cliente' })),
    isAllVariants: promotion.isAllVariants,
    products: covered,
    deadline: promotion.deadline?.slice(0, 10) ?? '',
    limitQuantity: typed(promotion.limitQuantity ?? 0) ?? '0',
  };
}

/** "1 uso por cupón" and "3 usos disponibles", or nothing without a use limit. */
export function usageTexts(promotion: Pick<Promotion, 'limitQuantity' | 'remainingQuantity'>, noun = 'cupón'): { limit: string; available: string } | undefined {
  const left = usesLeft(promotion as Promotion);
  if (left === undefined) return undefined;
  const limit = Number(promotion.limitQuantity);
  return { limit: `${limit} ${limit === 1 ? 'uso' : 'usos'} por ${noun}`, available: `${left} usos disponibles` };
}
