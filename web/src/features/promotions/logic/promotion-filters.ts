// The coupon and offer lists' drawer filters, what the list reads from them
// and their chips (kinds by their short labels).

import type { PromotionFilters, PromotionKindName } from '@/services/promotions/promotion-reads';
import { dayBoundary } from '@/ui/form-pieces/DateField';

export type ListFilterValues = {
  name: string;
  code: string;
  id: string;
  kinds: string[];
  buyers: { id: string; name: string }[];
  deadlineFrom: string;
  deadlineTo: string;
  createdFrom: string;
  createdTo: string;
};

export const emptyListFilters: ListFilterValues = { name: '', code: '', id: '', kinds: [], buyers: [], deadlineFrom: '', deadlineTo: '', createdFrom: '', createdTo: '' };

export const shortKindLabels: Record<string, string> = {
  productNxM: '2x1, 3x2, etc.',
  productProgressiveQuantity: 'Descuento progresivo por cantidad',
  productUnityPercent: 'Descuento por unidad',
  cartPercent: 'Porcentaje por total de compra',
  cartAmount: 'Monto por total de compra',
  cartProgressiveAmount: 'Descuento progresivo por total',
};

export function listReadFilters(kind: PromotionKindName, values: ListFilterValues): PromotionFilters {
  return {
    name: values.name,
    id: values.id,
    kinds: values.kinds,
    deadline: { from: dayBoundary(values.deadlineFrom, 'start'), to: dayBoundary(values.deadlineTo, 'end') },
    createdAt: { from: dayBoundary(values.createdFrom, 'start'), to: dayBoundary(values.createdTo, 'end') },
    ...(kind === 'coupon' ? { code: values.code, buyerIds: values.buyers.map((buyer) => buyer.id) } : {}),
  };
}

const day = (text: string) => text.split('-').reverse().join('/');

export function listChips(values: ListFilterValues): { key: keyof ListFilterValues; label: string }[] {
  const chips: { key: keyof ListFilterValues; label: string }[] = [];
  if (values.name.trim()) chips.push({ key: 'name', label: `Nombre: ${values.name.trim()}` });
  if (values.code.trim()) chips.push({ key: 'code', label: `Código: ${values.code.trim()}` });
  if (values.id.trim()) chips.push({ key: 'id', label: `ID: ${values.id.trim()}` });
  if (values.kinds.length) chips.push({ key: 'kinds', label: `Tipo: ${values.kinds.map((kind) => shortKindLabels[kind] ?? kind).join(', ')}` });
  if (values.buyers.length) chips.push({ key: 'buyers', label: `Clientes: ${values.buyers.map((buyer) => buyer.name).join(', ')}` });
  if (values.deadlineFrom) chips.push({ key: 'deadlineFrom', label: `Vencimiento desde ${day(values.deadlineFrom)}` });
  if (values.deadlineTo) chips.push({ key: 'deadlineTo', label: `Vencimiento hasta ${day(values.deadlineTo)}` });
  if (values.createdFrom) chips.push({ key: 'createdFrom', label: `Creación desde ${day(values.createdFrom)}` });
  if (values.createdTo) chips.push({ key: 'createdTo', label: `Creación hasta ${day(values.createdTo)}` });
  return chips;
}
