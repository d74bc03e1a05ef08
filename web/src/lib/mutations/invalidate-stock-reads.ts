// A write that moves stock (an edit, a purchase received, a transfer, a sale)
// makes every stock figure the page holds stale: the screens in view read
// again at once, the others when they open.

import type { QueryClient } from '@tanstack/react-query';
import { stockReadKeys } from '@/lib/query-keys';

export async function invalidateStockReads(queryClient: QueryClient): Promise<void> {
  await Promise.all(stockReadKeys.map((text) => queryClient.invalidateQueries({ queryKey: [text] })));
}
