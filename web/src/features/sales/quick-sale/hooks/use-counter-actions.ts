// What the seller does at the counter, applied to the tab's order: adding
// by barcode or from the cards, quantity changes and removals with their
// stock reservations, coupons and the client.

import { useCallback } from 'react';
import { checkCouponEntry } from '@/domain/promotions/coupon-entry';
import { addScannedProduct } from '@/domain/sales/barcode-line';
import { changeQuantity, removeCountedLine } from '@/domain/sales/line-edits';
import { addedToast, alreadyAddedToast, isSameLine } from '@/domain/sales/line-identity';
import type { LooseOrderItem, OrderItem } from '@/domain/sales/order-lines';
import { variantLabel } from '@/services/catalog/catalog-text';
import type { Buyer } from '@/services/people/buyer';
import { useCouponByCode } from '@/services/promotions/promotion-reads';
import { changeReservedQuantity, releaseLineReservation, reserveLine } from '@/services/sales/line-reservations';
import { scannedProduct, type BarcodeRecord } from '@/services/sales/variant-reads';
import { useToast } from '@/ui/toast/use-toast';
import { changeSaleClient } from '@/services/sales/change-client';
import { repriced } from '../logic/counter-changes';
import type { QuickSaleTab } from '../logic/quick-sale-tab';
import type { LineDisplay } from '../logic/receipt';
import { failureSentence } from '@/lib/errors/error-text';

/** What a scanned record's line shows. */
export function recordDisplay(record: BarcodeRecord): LineDisplay {
  const variant = record.products_variant;
  const product = record.rel_product ?? variant?.product;
  return { title: product?.title ?? record.rel_loose?.product?.title ?? 'Producto', variantLabel: variantLabel(variant?.combinationString, '') || undefined, image: variant?.image ?? product?.image ?? null };
}

export function useCounterActions({ order: store, view }: QuickSaleTab, warehouseId: string) {
  const { toast } = useToast();
  const setDisplay = view.getState().setDisplay;
  const findCoupon = useCouponByCode();

  /** Sets the line's new quantity and moves its reservation with it. */
  const setLineQuantity = useCallback(
    (newId: string, quantity: number) => {
      const order = store.getState();
      const before = order.orderItems.find((line) => line.newId === newId);
      const changed = before && changeQuantity(before, quantity);
      if (!before || !changed || changed.quantity === before.quantity) return;
      order.setProducts(order.orderItems.map((line) => (line.newId === newId ? changed : line)));
      changeReservedQuantity(store, before, changed.quantity);
    },
    [store],
  );

  const removeLine = useCallback(
    (newId: string) => {
      const order = store.getState();
      const line = order.orderItems.find((item) => item.newId === newId);
      if (!line) return;
      releaseLineReservation(store, line);
      const { orderItems, appliedCoupons } = removeCountedLine(order.orderItems, order.appliedCoupons, newId);
      order.setCreateOrder({ appliedCoupons });
      order.setProducts(appliedCoupons.length === order.appliedCoupons.length ? orderItems : repriced(orderItems));
    },
    [store],
  );

  /** A scanned product record: +1 on its line, or a new line of 1 that reserves its unit. */
  const addScanned = useCallback(
    (record: BarcodeRecord): boolean => {
      const scanned = scannedProduct(record, warehouseId, crypto.randomUUID());
      if (!scanned) return false;
      const order = store.getState();
      const outcome = addScannedProduct(order.orderItems, scanned);
      if (!outcome.added) {
        toast(outcome.toast);
        return false;
      }
      const grown = order.orderItems.find((line) => !outcome.orderItems.includes(line));
      if (!grown) setDisplay(scanned.newId, recordDisplay(record));
      order.setProducts(outcome.orderItems);
      if (grown) {
        changeReservedQuantity(store, grown, grown.quantity + 1);
      } else {
        const added = store.getState().orderItems.find((line) => line.newId === scanned.newId);
        if (added) reserveLine(store, added);
      }
      toast(addedToast);
      return true;
    },
    [store, warehouseId, toast, setDisplay],
  );

  const addFromCard = useCallback(
    (line: OrderItem, display: LineDisplay) => {
      const order = store.getState();
      if (order.orderItems.some((held) => isSameLine(held, line))) {
        toast(alreadyAddedToast);
        return;
      }
      setDisplay(line.newId, display);
      order.addProduct(line);
      reserveLine(store, line);
      toast(addedToast);
    },
    [store, toast, setDisplay],
  );

  const addLoose = useCallback(
    (line: LooseOrderItem, display: LineDisplay) => {
      setDisplay(line.newId, display);
      store.getState().addLooseProduct(line);
      toast(addedToast);
    },
    [store, toast, setDisplay],
  );

  const removeLoose = useCallback((newId: string) => {
    const order = store.getState();
    order.setLooseProducts(order.looseOrderItems.filter((line) => line.newId !== newId));
  }, [store]);

  /** "Agregar cupón": true when the coupon joined the order. */
  const applyCoupon = useCallback(
    async (fieldText: string): Promise<boolean> => {
      let found;
      try {
        found = await findCoupon(fieldText);
      } catch (error) {
        toast({ title: 'Error', description: failureSentence('No se pudo buscar el cupón. Por favor, intente nuevamente.', error), variant: 'destructive' });
        return false;
      }
      const order = store.getState();
      const outcome = checkCouponEntry({ fieldText, found: found ? [found] : [], appliedCoupons: order.appliedCoupons, buyerId: order.buyerId, now: new Date() });
      if (!outcome.accepted) {
        toast(outcome.toast);
        return false;
      }
      order.setCreateOrder({ appliedCoupons: [...order.appliedCoupons, outcome.coupon] });
      order.setProducts(repriced(order.orderItems));
      return true;
    },
    [store, findCoupon, toast],
  );

  const chooseClient = useCallback(
    (buyer: Buyer) => {
      // The counter keeps its lines and payments: it sells at retail prices whoever buys.
      changeSaleClient(store, buyer, { keepLines: true }).forEach((entry) => toast(entry));
    },
    [store, toast],
  );

  return { setLineQuantity, removeLine, addScanned, addFromCard, addLoose, removeLoose, applyCoupon, chooseClient };
}
