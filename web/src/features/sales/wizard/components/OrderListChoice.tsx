// "Listas de precios": a price list of the client's for the whole order, and
// what it moved.

import { memo } from 'react';
import { listOptions, listRate, noList } from '@/domain/sales/order-list';
import { rateLabel } from '@/domain/sales/rate-label';
import { formatMoney } from '@/lib/format/money';
import { useRetailLists } from '@/services/pricing/pricing-reads';
import { SelectField } from '@/ui/fields';
import { useWizardOrder } from '../hooks/wizard-order';

/** Kept (memo): it reads its own slices, so the summary's other figures do not render it again. */
export const OrderListChoice = memo(function OrderListChoice() {
  const buyerId = useWizardOrder((order) => order.buyerId);
  const listId = useWizardOrder((order) => order.listId);
  const listType = useWizardOrder((order) => order.listType);
  const rate = useWizardOrder((order) => order.listRate);
  const applied = useWizardOrder((order) => order.listAppliedValue);
  const withList = useWizardOrder((order) => order.amountWithListDiscount);
  const order = useWizardOrder.getState();
  const lists = useRetailLists({ hasPagination: false, enabled: Boolean(buyerId) });
  const mine = lists.items.filter((list) => list.isActive && (list.price_list_buyers ?? []).some((link) => link.buyerId === buyerId));
  if (mine.length === 0) return null;
  const chosen = listId && listId !== noList ? mine.find((list) => list.id === listId) : undefined;
  return (
    <div className="grid gap-2">
      <SelectField
        label="Listas de precios"
        options={listOptions(mine).map((option) => ({ value: String(option.value), label: option.label }))}
        value={chosen ? chosen.id : noList}
        onChange={(id) => {
          const list = mine.find((entry) => entry.id === id);
          if (!list) order.resetAppliedList();
          else order.setAppliedList({ id: list.id, listRate: list.rate, listType: list.type });
        }}
      />
      {chosen && (
        <>
          <div className="flex justify-between text-sm">
            <span>{`${rateLabel('Lista aplicada', listType, listRate(listType, rate))}:`}</span>
            <span className="tabular-nums">{`${listType === 'discount' ? '-' : '+'}${formatMoney(applied || 0)}`}</span>
          </div>
          <div className="flex justify-between text-sm">
            <span>Subtotal:</span>
            <span className="tabular-nums">{formatMoney(withList || 0)}</span>
          </div>
        </>
      )}
    </div>
  );
});
