// What the coupon and offer screens say, one about "el cupón", the other
// about "la oferta"; and how a row shows its kind and deadline.

import { formatCount } from '@/lib/format/numbers';
import { deadlineDay, deadlinePassed } from '@/domain/promotions/in-force';
import type { Promotion, PromotionKind } from '@/domain/promotions/promotion';
import { promotionKinds } from '@/lib/enums';
import type { PromotionKindName } from '@/services/promotions/promotion-reads';
import { destinations } from '@/lib/destinations';

/** A promotion's unit count ("3" of 3x2); "?" when it has none. */
const unitCount = (value: unknown) => (value === null || value === undefined ? '?' : formatCount(value));

/** The label of a kind the back office sent that the page does not know. */
export const unknownKindText = 'Tipo de descuento desconocido';

/** Whether the page knows the promotion's kind (its form, its engine rules). */
export const isKnownKind = (discountType: unknown): discountType is PromotionKind => promotionKinds.some((kind) => kind.value === discountType);

/** "3x2" for an N-for-M, else the kind's label; a kind the page does not know gets a plain label. */
export function kindText(promotion: Pick<Promotion, 'discountType' | 'configuration'>): string {
  if (promotion.discountType === 'productNxM') return `${unitCount(promotion.configuration?.unitToBuy)}x${unitCount(promotion.configuration?.unitToPay)}`;
  return promotionKinds.find((kind) => kind.value === promotion.discountType)?.label ?? unknownKindText;
}

/** "30/06/2026" and whether its local day is over; "---" without a deadline. */
export function deadlineCell(deadline: string | null | undefined, now: Date): { text: string; expired: boolean } {
  const day = deadlineDay(deadline);
  if (!day) return { text: '---', expired: false };
  return { text: day.split('-').reverse().join('/'), expired: deadlinePassed(deadline, now) };
}

export const promotionTexts = {
  coupon: {
    title: 'Cupones',
    path: destinations.cupones.href(),
    accessKey: destinations.cupones.key,
    info: 'Este módulo permite la administración de los cupones. Puedes crear cupones que, a diferencia de las ofertas, serán seleccionados manualmente al momento de crear una orden.',
    create: 'Crear cupón',
    edit: 'Editar cupón',
    namePlaceholder: 'Buscar un cupón por nombre...',
    kindFilter: 'Tipo de cupón',
    deadlineFilter: 'Fecha de vencimiento del cupón:',
    createdFilter: 'Fecha de creación del cupón:',
    active: (on: boolean) => (on ? 'Activo' : 'Inactivo'),
    emptyTitle: 'No hay cupones',
    emptyText: 'Crea cupones de descuento para tus clientes',
    readFailure: 'Ocurrió un error al traer los cupones. Por favor, intente más tarde.',
    noun: 'cupón',
    the: 'el cupón',
    toggleQuestion: (on: boolean, name: string) => `¿Estás seguro de que quieres ${on ? 'desactivar' : 'activar'} el cupón ${name}?`,
    toggledTitle: (on: boolean) => `Cupón ${on ? 'desactivado' : 'activado'}`,
    toggledText: (on: boolean, name: string) => `El cupón ${name} ha sido ${on ? 'desactivado' : 'activado'} correctamente!`,
    toggleFailure: (on: boolean) => `Ocurrió un error al ${on ? 'desactivar' : 'activar'} el cupón. Por favor, intente nuevamente.`,
    deleteButton: 'Eliminar cupón',
    deleteQuestion: (name: string) => `¿Estás seguro de que querés eliminar el cupón ${name}?`,
    deletedTitle: 'Cupón eliminado',
    deletedText: (name: string) => `El cupón ${name} ha sido eliminado correctamente!`,
    deleteFailure: 'Ocurrió un error al eliminar el cupón. Por favor, intente nuevamente.',
    labels: { name: 'Nombre del cupón:', state: 'Estado del cupón:', kind: 'Tipo del cupón:', description: 'Descripción del cupón:', products: 'Productos a los que aplica este cupón:' },
  },
  offer: {
    title: 'Ofertas',
    path: destinations.cuponesOfertas.href(),
    accessKey: destinations.cuponesOfertas.key,
    info: 'Este módulo permite la administración de las ofertas. Puedes crear ofertas que, a diferencia de los cupones, serán aplicados automáticamente al momento de crear una orden.',
    create: 'Crear oferta',
    edit: 'Editar oferta',
    namePlaceholder: 'Buscar una oferta por nombre...',
    kindFilter: 'Tipo de oferta',
    deadlineFilter: 'Fecha de vencimiento de la oferta:',
    createdFilter: 'Fecha de creación de la oferta:',
    active: (on: boolean) => (on ? 'Activa' : 'Inactiva'),
    emptyTitle: 'No hay ofertas',
    emptyText: 'Crea ofertas especiales para tus productos',
    readFailure: 'Ocurrió un error al traer las ofertas. Por favor, intente más tarde.',
    noun: 'oferta',
    the: 'la oferta',
    toggleQuestion: (on: boolean, name: string) => `¿Estás seguro de que quieres ${on ? 'desactivar' : 'activar'} la oferta ${name}?`,
    toggledTitle: (on: boolean) => `Oferta ${on ? 'desactivada' : 'activada'}`,
    toggledText: (on: boolean, name: string) => `La oferta ${name} ha sido ${on ? 'desactivada' : 'activada'} correctamente!`,
    toggleFailure: (on: boolean) => `Ocurrió un error al ${on ? 'desactivar' : 'activar'} la oferta. Por favor, intente nuevamente.`,
    deleteButton: 'Eliminar oferta',
    deleteQuestion: (name: string) => `¿Estás seguro de que querés eliminar la oferta ${name}?`,
    deletedTitle: 'Oferta eliminada',
    deletedText: (name: string) => `La oferta ${name} ha sido eliminada correctamente!`,
    deleteFailure: 'Ocurrió un error al eliminar la oferta. Por favor, intente nuevamente.',
    labels: { name: 'Nombre de la oferta:', state: 'Estado de la oferta:', kind: 'Tipo de la oferta:', description: 'Descripción de la oferta:', products: 'Productos a los que aplica esta oferta:' },
  },
} satisfies Record<PromotionKindName, unknown>;

type Covered = { variantId: string; variant?: { combination?: string | null; product?: { id?: string; title?: string | null } | null } | null };

/** "Remera [Rojo, Azul], Buzo [M]": each product with its covered variants. */
export function coveredProductsText(promotion: Promotion): string {
  const covered = (promotion.coupons_variants ?? promotion.offers_variants ?? []) as Covered[];
  const byProduct = new Map<string, { title: string; variants: string[] }>();
  for (const entry of covered) {
    const title = entry.variant?.product?.title ?? 'Producto';
    const key = entry.variant?.product?.id ?? title;
    const product = byProduct.get(key) ?? { title, variants: [] };
    if (entry.variant?.combination) product.variants.push(entry.variant.combination);
    byProduct.set(key, product);
  }
  return [...byProduct.values()].map((product) => (product.variants.length ? `${product.title} [${product.variants.join(', ')}]` : product.title)).join(', ');
}
