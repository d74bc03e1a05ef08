import { memo } from 'react';
import { useShortLines } from '../../hooks/use-cart-stock';
import { useWizardOrder } from '../../hooks/wizard-order';
import { shortOfStockTexts } from '../../logic/delivery-texts';
import { inStoreShippingKind } from '../../logic/shipping-kinds';

/** The in-store delivery's stock warning, kept (memo): its stock read renders only when the lines or the delivery change. */
export const ShortOfStockNote = memo(function ShortOfStockNote() {
  const shippingMethod = useWizardOrder((order) => order.shippingMethod);
  const shortLines = useShortLines();
  if (shippingMethod !== inStoreShippingKind || shortLines.length === 0) return null;
  return <p className="text-sm text-red-600">{shortOfStockTexts.summary}</p>;
});
