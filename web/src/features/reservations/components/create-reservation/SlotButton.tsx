// One free slot of a resource: its span, its places left when it has several, "Lleno" when none.

import { Users } from 'lucide-react';
import type { FreeSlot } from '@/domain/reservations/time-spans';

export function SlotButton({ slot, selected, disabled, onClick }: { slot: FreeSlot; selected: boolean; disabled?: boolean; onClick?: () => void }) {
  const full = slot.availableCapacity === 0;
  return (
    <button
      type="button"
      disabled={disabled || full}
      aria-pressed={selected}
      onClick={onClick}
      className={`grid justify-items-center gap-0.5 rounded-md border px-2 py-1.5 text-xs tabular-nums disabled:cursor-not-allowed ${selected ? 'border-slate-900 bg-slate-900 text-white dark:border-slate-100 dark:bg-slate-100 dark:text-slate-900' : full ? 'border-slate-200 bg-slate-100 text-slate-400 dark:border-slate-800 dark:bg-slate-900' : 'border-slate-300 hover:bg-slate-50 dark:border-slate-700 dark:hover:bg-slate-800'} ${disabled && !full ? 'opacity-60' : ''}`}
    >
      <span className="font-medium">{`${slot.start} - ${slot.end}`}</span>
      {slot.maxCapacity > 1 && (
        <span className="inline-flex items-center gap-1">
          <Users className="h-3 w-3" aria-hidden />
          {`${slot.availableCapacity}/${slot.maxCapacity}`}
        </span>
      )}
      {full && <span>Lleno</span>}
    </button>
  );
}
