// One labelled figure of the summary, the total in bold.

import type { ReactNode } from 'react';

export function SummaryRow({ label, value, strong }: { label: ReactNode; value: string; strong?: boolean }) {
  return (
    <div className={`flex items-center justify-between gap-2 text-sm ${strong ? 'text-base font-semibold' : ''}`}>
      <span>{label}</span>
      <span className="whitespace-nowrap tabular-nums">{value}</span>
    </div>
  );
}
