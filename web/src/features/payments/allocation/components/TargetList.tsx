// One list of open debts (purchases, orders or initial debts), searched by id.

import { useState } from 'react';
import type { Allocation } from '@/domain/treasury/allocation';
import { MessageAlert } from '@/ui/alert';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import type { TargetList as Targets } from '../hooks/use-allocation-targets';
import { matchingTargets, type AllocationKind, type PaymentToAllocate } from '../logic/allocation-kinds';
import { TargetCard } from './TargetCard';

type Texts = { listTitle: string; search: string; empty: string; notFound: (text: string) => string };

export function TargetList({
  kind,
  texts,
  list,
  payment,
  allocations,
  onAllocate,
  onRemove,
}: {
  kind: AllocationKind;
  texts: Texts;
  list: Targets;
  payment: PaymentToAllocate;
  allocations: readonly Allocation[];
  onAllocate: (entry: Allocation) => void;
  onRemove: (originId: string) => void;
}) {
  const [search, setSearch] = useState('');
  const shown = matchingTargets(list.items, search);
  return (
    <section className="grid content-start gap-3">
      <h2 className="text-base font-semibold">{texts.listTitle}</h2>
      <Input squared aria-label={texts.search} placeholder={texts.search} value={search} onChange={(event) => setSearch(event.target.value)} />
      {list.failed ? (
        <MessageAlert variant="destructive" title="Error" message="Ocurrió un error al traer las deudas. Por favor, intente más tarde." />
      ) : list.loading ? (
        <SpinnerBox />
      ) : shown.length === 0 ? (
        <p className="rounded-md border border-dashed border-slate-300 p-4 text-center text-sm text-slate-500 dark:border-slate-700">{search.trim() ? texts.notFound(search.trim()) : texts.empty}</p>
      ) : (
        <ul className="grid gap-2">
          {shown.map((target) => (
            <TargetCard key={target.id} kind={kind} target={target} payment={payment} allocations={allocations} onAllocate={onAllocate} onRemove={onRemove} />
          ))}
        </ul>
      )}
    </section>
  );
}
