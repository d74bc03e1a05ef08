// The wizard's cart changes that hold stock: a counted line added reserves
// its units, a quantity change updates the reservation, a removal releases it.

import { addedToast, alreadyAddedToast, isSameLine } from '@/domain/sales/line-identity';
import { removeCountedLine, changeQuantity, clearCustomFinalPrice, setCustomFinalPrice, setIndividualDiscount, setLooseDiscount, typedRate } from '@/domain/sales/line-edits';
import type { LooseOrderItem, OrderItem } from '@/domain/sales/order-lines';
import { changeReservedQuantity, releaseLineReservation, reserveLine } from '@/services/sales/line-reservations';
import { toast } from '@/lib/toast/toast-queue';
import { useWizardOrder } from './wizard-order';

export function addCountedLine(line: OrderItem): boolean {
  const order = useWizardOrder.getState();
  if (order.orderItems.some((held) => isSameLine(held, line))) {
    toast(alreadyAddedToast);
    return false;
  }
  order.addProduct(line);
  // Retail lines hold stock while in the cart.
  if (order.buyerType !== 'wholesaler') reserveLine(useWizardOrder, line);
  toast(addedToast);
  return true;
}

export function addLooseLine(line: LooseOrderItem) {
  useWizardOrder.getState().addLooseProduct(line);
  toast(addedToast);
}

export function setLineQuantity(newId: string, quantity: number) {
  const order = useWizardOrder.getState();
  const before = order.orderItems.find((line) => line.newId === newId);
  if (!before) return;
  const changed = changeQuantity(before, quantity);
  if (!changed || changed.quantity === before.quantity) return;
  order.setProducts(order.orderItems.map((line) => (line.newId === newId ? changed : line)));
  changeReservedQuantity(useWizardOrder, before, changed.quantity);
}

export function removeLine(newId: string) {
  const order = useWizardOrder.getState();
  const line = order.orderItems.find((item) => item.newId === newId);
  if (!line) return;
  const { orderItems, appliedCoupons } = removeCountedLine(order.orderItems, order.appliedCoupons, newId);
  order.setCoupons(appliedCoupons);
  order.setProducts(orderItems);
  releaseLineReservation(useWizardOrder, line);
}

export function removeLooseLine(newId: string) {
  const order = useWizardOrder.getState();
  const line = order.looseOrderItems.find((item) => item.newId === newId);
  order.setLooseProducts(order.looseOrderItems.filter((item) => item.newId !== newId));
  if (line) releaseLineReservation(useWizardOrder, line);
}

export function removeReservationLine(id: string) {
  const order = useWizardOrder.getState();
  order.setReservations(order.reservationOrderItems.filter((item) => item.id !== id));
}

/**
 * "Descuento individual" on a counted line. The line is flagged like a
 * quantity change, so its promotions are worked again on the new price and
 * the order's list on the new amounts. Unreadable text changes nothing
 * (false).
 */
export function setLineDiscount(newId: string, text: string): boolean {
  const rate = typedRate(text);
  if (rate === undefined) return false;
  const order = useWizardOrder.getState();
  order.setProducts(order.orderItems.map((line) => (line.newId === newId ? { ...setIndividualDiscount(line, rate), modified: true } : line)));
  return true;
}

/** "Cambiar precio final": the typed amount is the line's amount; empty gives the worked one back. */
export function setLineFinalPrice(newId: string, text: string) {
  const order = useWizardOrder.getState();
  const typed = text.trim();
  order.setProducts(order.orderItems.map((line) => (line.newId !== newId ? line : typed ? setCustomFinalPrice(line, typed) : clearCustomFinalPrice(line))));
}

/** A loose line's discount; unreadable text changes nothing (false). */
export function setLooseLineDiscount(newId: string, text: string): boolean {
  const rate = typedRate(text);
  if (rate === undefined) return false;
  const order = useWizardOrder.getState();
  order.setLooseProducts(order.looseOrderItems.map((line) => (line.newId === newId ? setLooseDiscount(line, rate) : line)));
  return true;
}
