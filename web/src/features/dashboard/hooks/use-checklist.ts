// The start-up checks: one read of at most one row per step, and the panel's
// hidden flag in local storage.

import { useEffect, useState } from 'react';
import { queryKeys } from '@/lib/query-keys';
import { pagingOperator, whereBoth, type Operator } from '@/services/graphql/query-params';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import { checklistHiddenKey, checklistOfChecks, keepsHidden, type StepCheck, type StepId } from '../logic/checklist';

const oneRow = (operators: Operator[] = []) => [...operators, pagingOperator('limit', 1)];
const notDeleted = () => whereBoth('deleted', '_eq', '$deleted', false, 'Boolean');

// Each check sits under its list's name, so a write that refreshes the list refreshes the step.
function useStepCheck(step: StepId, queryKey: string, queryName: string, tableName: string, operators: Operator[]): StepCheck {
  const query = useGraphqlRows<{ id: string }>({ queryKey, extraKey: ['checklist'], queryName, tableName, fields: ['id'], operators: oneRow(operators) });
  // A failed check is unknown: neither done nor to do.
  return { step, done: query.isError || !query.data ? undefined : query.data.length > 0, loading: query.isPending, failed: query.isError };
}

export function useChecklist() {
  const checks = [
    useStepCheck('category', queryKeys.categories, 'getChecklistCategory', 'catalog_categories', notDeleted()),
    useStepCheck('brand', queryKeys.brands, 'getChecklistBrand', 'supplier_brands', notDeleted()),
    useStepCheck('product', queryKeys.products, 'getChecklistProduct', 'catalog_products', [...notDeleted(), ...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean')]),
    useStepCheck('stock', queryKeys.inventarios, 'getChecklistStock', 'inventory_inventories', [...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean'), ...whereBoth('availableStock', '_gt', '$availableStock', 0, 'Int')]),
    useStepCheck('price', queryKeys.precios, 'getChecklistPrice', 'pricing_prices', whereBoth('baseCost', '_gt', '$baseCost', 0, 'numeric')),
    useStepCheck('paymentMethod', queryKeys.checkoutFees, 'getChecklistPaymentMethod', 'pricing_price_checkout_fees', []),
    useStepCheck('sale', queryKeys.orders, 'getChecklistSale', 'orders_orders', []),
  ];
  const loading = checks.some((check) => check.loading);
  const failed = checks.some((check) => check.failed);
  const checklist = checklistOfChecks(checks);
  const [storedHidden, setStoredHidden] = useState(() => readHidden());
  const hidden = keepsHidden(storedHidden, checklist);
  useEffect(() => {
    // A step no longer done brings the panel back.
    if (storedHidden && !hidden) {
      localStorage.removeItem(checklistHiddenKey);
      setStoredHidden(false);
    }
  }, [storedHidden, hidden]);
  const hide = () => {
    localStorage.setItem(checklistHiddenKey, 'true');
    setStoredHidden(true);
  };
  return { checklist, loading, failed, hidden, hide };
}

function readHidden(): boolean {
  try {
    return localStorage.getItem(checklistHiddenKey) === 'true';
  } catch {
    return false;
  }
}
