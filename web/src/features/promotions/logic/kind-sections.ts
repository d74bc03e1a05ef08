// What each kind's section of the promotion form explains and asks for.

import type { PromotionKind } from '@/domain/promotions/promotion';
import type { ConfigurationDraft } from './promotion-form';

export type FieldKind = 'units' | 'percent' | 'money';
export type ConfigField = { key: Exclude<keyof ConfigurationDraft, 'rules'>; label: string; kind: FieldKind; placeholder?: string };
export type KindSection = { help: string[]; fields: ConfigField[]; rules?: { threshold: { label: string; kind: FieldKind } } };

const refundLimit: ConfigField = { key: 'refundLimit', label: 'Límite de devolución:', kind: 'money' };
const minimumPurchase: ConfigField = { key: 'minimumPurchase', label: 'Compra mínima:', kind: 'money' };
const capAndMinimum = ['Puedes configurar un límite (tope) de devolución.', 'También puedes configurar una compra mínima en cantidad para aplicar el descuento.'];

export const kindSections: Record<PromotionKind, KindSection> = {
  productNxM: {
    help: [],
    fields: [
      { key: 'unitToBuy', label: 'El cliente compra:', kind: 'units', placeholder: 'Unidades a comprar...' },
      { key: 'unitToPay', label: 'El cliente paga:', kind: 'units', placeholder: 'Unidades a pagar...' },
    ],
  },
  productProgressiveQuantity: {
    help: [
      'Con esta opción, el cliente obtendrá un porcentaje de descuento en el total de la compra si supera una cantidad de unidades. Por ejemplo, si el cliente compra 10 unidades (o más), obtendrá un 10% de descuento.',
      'Se pueden configurar múltiples reglas de descuento.',
      'Se puede configurar un límite (tope) de devolución.',
    ],
    fields: [refundLimit],
    rules: { threshold: { label: 'El cliente compra:', kind: 'units' } },
  },
  productUnityPercent: {
    help: ['Aquí puedes configurar un porcentaje de descuento sobre uno o varios productos en específico.', ...capAndMinimum],
    fields: [{ key: 'percentDiscount', label: 'Porcentaje de descuento sobre el producto:', kind: 'percent' }, refundLimit, minimumPurchase],
  },
  cartPercent: {
    help: ['Aquí puedes configurar un descuento en porcentaje sobre el total de la compra.', ...capAndMinimum],
    fields: [{ key: 'percentDiscount', label: 'Porcentaje de descuento sobre el carrito:', kind: 'percent' }, refundLimit, minimumPurchase],
  },
  cartAmount: {
    help: ['Aquí puedes configurar un monto de descuento que será aplicado sobre el total del carrito de compras.', capAndMinimum[1]!],
    fields: [
      { key: 'amountDiscount', label: 'Monto de descuento:', kind: 'money', placeholder: 'Ingrese el monto a descontar...' },
      { ...minimumPurchase, placeholder: 'Ingrese el monto mínimo de compra...' },
    ],
  },
  cartProgressiveAmount: {
    help: [
      'Con esta opción, el cliente obtendrá un monto de devolución en el total de la compra si supera un monto de compra. Por ejemplo, si el cliente compra más de $1.000, obtendrá un descuento del 5%.',
      'Se pueden configurar múltiples reglas de descuento.',
    ],
    fields: [refundLimit],
    rules: { threshold: { label: 'Mínimo de compra:', kind: 'money' } },
  },
};

/** The refund limit and the minimum purchase read 0 once cleared. */
export function clearedValue(key: ConfigField['key'], text: string): string {
  return text.trim() === '' && (key === 'refundLimit' || key === 'minimumPurchase') ? '0' : text;
}
