// Test builds only: fills the wizard's order with `?lines=N` counted lines and
// opens the wizard at its products step, for the key-to-frame figures of
// native/bench/screens-bench.mjs (a cart of 200 lines is slow to build by hand).

import { useEffect } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { countedLine } from '@/test/order-fixtures';
import { useLineTitles, useWizardOrder } from '../hooks/wizard-order';

// Test data, as the order tests build their lines.
const benchLine = (index: number) =>
  countedLine(100 + (index % 17) * 25, 1, {
    newId: `bench-line-${index}`,
    warehouseId: 'wh-centro',
    productId: `bench-product-${index}`,
    variantId: `bench-variant-${index}`,
    inventoryId: null,
    supplierId: null,
  });

export function WizardLinesHarness() {
  const navigate = useNavigate();
  const [params] = useSearchParams();
  useEffect(() => {
    const count = Math.min(1000, Math.max(0, Math.floor(Number(params.get('lines')) || 0)));
    const lines = Array.from({ length: count }, (_, index) => benchLine(index));
    const order = useWizardOrder.getState();
    order.resetCreateOrder();
    order.setWarehouse('wh-centro');
    // The demo's walk-in client: the products step needs a client and a shop.
    order.setClient({ id: 'buy-default', name: 'Cliente', lastName: 'Mostrador', isDefault: true, buyerType: 'retail' });
    order.setProducts(lines);
    const { remember } = useLineTitles.getState();
    lines.forEach((line, index) => remember(line.variantId, `Producto de prueba ${index + 1}`));
    // The reservation hand-over's way in opens the wizard at its products step.
    navigate('/ventas/crear?fromReservation=true', { replace: true });
  }, []);
  return null;
}
