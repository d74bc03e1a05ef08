// The types the quick sale's components share: the open sale's context, which
// each finishing step receives from the tab that shows it.

import type { useWarehouseById } from '@/services/catalog/warehouses';
import type { useSaleBusiness } from './api/quick-sale-reads';
import type { QuickSaleTab } from './logic/quick-sale-tab';

export type TabContext = {
  tab: QuickSaleTab;
  warehouseId: string;
  business: ReturnType<typeof useSaleBusiness>;
  shop: ReturnType<typeof useWarehouseById>['warehouse'];
  submit: () => Promise<boolean>;
  isSending: boolean;
};
