// The state of a client search box: the chosen type and one debounced text
// per type, so switching type keeps what was typed for each.

import { useMemo, useState } from 'react';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { buyerSearchOperators, type BuyerSearchType } from './buyer-search';

export function useBuyerSearch(initialType: BuyerSearchType = 'name') {
  const [type, setType] = useState<BuyerSearchType>(initialType);
  const byType = { name: useDebouncedSearch(), address: useDebouncedSearch(), dni: useDebouncedSearch() };
  const current = byType[type];
  const text = current.debouncedValue;
  const operators = useMemo(() => buyerSearchOperators(type, text), [type, text]);
  return {
    type,
    setType,
    inputValue: current.inputValue,
    handleInputChange: current.handleInputChange,
    debouncedValue: text,
    isSearching: current.isSearching,
    operators,
    /** Cache key elements of the search; empty while nothing is typed. */
    extraKey: text.trim() ? ['search', type, text.trim()] : [],
  };
}

export type BuyerSearch = ReturnType<typeof useBuyerSearch>;
