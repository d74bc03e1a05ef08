// A client search field with its type: "Nombre", "Dirección" or "DNI".

import { buyerSearchTypes, type BuyerSearchType } from '@/services/people/buyer-search';
import type { BuyerSearch } from '@/services/people/use-buyer-search';
import { Input } from './input';

export function SearchByTypeBox({ search, className }: { search: BuyerSearch; className?: string }) {
  const current = buyerSearchTypes.find((entry) => entry.value === search.type) ?? buyerSearchTypes[0];
  return (
    <div className={`flex items-center gap-2 ${className ?? ''}`}>
      <select
        aria-label="Buscar por"
        value={search.type}
        onChange={(event) => search.setType(event.target.value as BuyerSearchType)}
        className="h-9 rounded-[10px] border border-slate-300 bg-white px-2 text-sm dark:border-slate-700 dark:bg-slate-950"
      >
        {buyerSearchTypes.map((entry) => (
          <option key={entry.value} value={entry.value}>
            {entry.label}
          </option>
        ))}
      </select>
      <Input
        kind="search"
        aria-label={current.placeholder}
        placeholder={current.placeholder}
        value={search.inputValue}
        onChange={(event) => search.handleInputChange(event.target.value)}
        onClear={() => search.handleInputChange('')}
      />
    </div>
  );
}
