// The products chosen in a big supplier's catalogue: their ids across pages,
// and the records seen while choosing (the selected view lists those).

import { useCallback, useState } from 'react';
import type { BigSupplierProduct } from '@/services/big-suppliers/big-supplier-products';

export function useCatalogSelection() {
  const [ids, setIds] = useState<ReadonlySet<string>>(new Set());
  const [records, setRecords] = useState<ReadonlyMap<string, BigSupplierProduct>>(new Map());

  const setChosen = useCallback((products: readonly BigSupplierProduct[], chosen: boolean) => {
    setIds((current) => {
      const next = new Set(current);
      for (const product of products) {
        if (chosen) next.add(product.id);
        else next.delete(product.id);
      }
      return next;
    });
    if (chosen) {
      setRecords((current) => {
        const next = new Map(current);
        for (const product of products) next.set(product.id, product);
        return next;
      });
    }
  }, []);

  const addIds = useCallback((more: readonly string[]) => setIds((current) => new Set([...current, ...more])), []);
  const clear = useCallback(() => {
    setIds(new Set());
    setRecords(new Map());
  }, []);

  const seen = [...ids].map((id) => records.get(id)).filter((product): product is BigSupplierProduct => product !== undefined);
  return { ids, seen, setChosen, addIds, clear };
}
