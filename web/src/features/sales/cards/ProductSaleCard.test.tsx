import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { Offer } from '@/domain/promotions/promotion';
import type { OrderItem } from '@/domain/sales/order-lines';
import type { VariantForSale } from '@/domain/sales/retail-line';
import { ProductSaleCard } from './ProductSaleCard';

const suppliers = [{ supplierId: 's1', name: 'Lácteos SA', priority: 1, isActive: true, availableStock: 5 }];
const variantWith = (finalCost: number): VariantForSale => ({
  productId: 'p1', variantId: 'v1', combinationString: 'NONE', warehouseId: 'w1', inventoryId: 'inv-1',
  prices: [{ supplierId: 's1', baseCost: 500, finalCost, basePrice: 1000, wholesalerFinalPrice: 0 }],
});
const plan = { id: 'pp-1', name: 'Vecinos', type: 'discount' as const, rate: 10, isActive: true };

const offer = (limitQuantity: number, remainingQuantity: number): Offer => ({
  id: 'of-1', name: '3x2 en leche', discountType: 'productNxM', configuration: { unitToBuy: 3, unitToPay: 2 }, isActive: true, deleted: false, isAllVariants: false, limitQuantity, remainingQuantity,
});

function card(finalCost: number, onAdd: (line: OrderItem) => void = () => undefined, offers: Offer[] = []) {
  render(
    <ProductSaleCard title="Leche" variant={variantWith(finalCost)} suppliers={suppliers} allowOverselling={false} plans={{ kind: 'retail', plans: [plan] }} customPrice
      offers={offers} paymentMethods={{ items: [{ id: 'cf-1', name: 'Tarjeta', rate: 10, checkoutFeeMdId: null }], isLoading: false, isError: false }} onAdd={onAdd} />,
  );
}

describe('the wizard\'s product card', () => {
  it('adds the preselected plan\'s line, at a typed base price, and previews its surcharge', () => {
    const onAdd = vi.fn();
    card(600, onAdd);
    expect(screen.getByLabelText('Precio').textContent).toBe('$ 900,00');
    fireEvent.click(screen.getByRole('checkbox', { name: 'Elegir precio personalizado' }));
    fireEvent.change(screen.getByLabelText('Precio personalizado'), { target: { value: '2000' } });
    fireEvent.click(screen.getByRole('button', { name: 'Ver medios de pago' }));
    expect(screen.getByText('Recargo del: 10%')).toBeTruthy();
    expect(screen.getByText('$ 1.980,00')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Agregar producto' }));
    const line: OrderItem = onAdd.mock.calls[0][0];
    expect([line.basePrice, line.planId, line.priceWithPlan, line.hasCustomPrice]).toEqual([2000, 'pp-1', 1800, true]);
  });

  it('takes the plan off through "Ver más opciones..."', () => {
    card(600);
    fireEvent.click(screen.getByRole('button', { name: 'Ver más opciones...' }));
    const plans = screen.getByLabelText('Plan de precios') as HTMLSelectElement;
    expect([plans.value, [...plans.options].map((option) => option.text)]).toEqual(['pp-1', ['Sin plan de precios', 'Vecinos (-10%)']]);
    fireEvent.change(plans, { target: { value: '' } });
    expect(screen.getByLabelText('Precio').textContent).toBe('$ 1.000,00');
  });

  it('offers no custom price while the supplier\'s final cost is 0', () => {
    card(0);
    expect((screen.getByRole('checkbox', { name: 'Elegir precio personalizado' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it.each([
    { case: 'with uses left', uses: [5, 2], shown: true },
    { case: 'used up', uses: [5, 5], shown: false },
  ])('describes an offer of the variant $case', ({ uses, shown }) => {
    card(600, undefined, [offer(uses[0], uses[1])]);
    expect([screen.queryByText('Ofertas:') !== null, screen.queryByText('- Llevando 3 unidades o más, paga solo 2') !== null]).toEqual([shown, shown]);
  });
});
