// The available stock of the cart's counted lines, read from their
// inventories, and the lines an in-store delivery cannot serve.

import { parseApiAmount } from '@/lib/format/money';
import { useInventoriesById } from '@/services/sales/variant-reads';
import { linesShortOfStock } from '../logic/step-gating';
import { useWizardOrder } from './wizard-order';

export function useCartStock() {
  const lines = useWizardOrder((order) => order.orderItems);
  const ids = [...new Set(lines.flatMap((line) => (line.inventoryId ? [line.inventoryId] : [])))].sort();
  const inventories = useInventoriesById(ids);
  const stock = new Map((inventories.data ?? []).map((row) => [row.id, parseApiAmount(row.availableStock)]));
  return (inventoryId: string) => stock.get(inventoryId);
}

export function useShortLines() {
  const availableStock = useCartStock();
  const lines = useWizardOrder((order) => order.orderItems);
  return linesShortOfStock({ orderItems: lines }, availableStock);
}
