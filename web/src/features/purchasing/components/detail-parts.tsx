// The small pieces the purchase, request and order cards share: a labelled
// value, a titled section, a copyable id, a product's title, a row's toggle
// and a tab's list faces.

import { ChevronDown, Copy } from 'lucide-react';
import type { ReactNode } from 'react';
import { formatDate, readInstant } from '@/lib/format/dates';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import type { GraphqlList } from '@/services/graphql/use-graphql-list';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { SpinnerBox } from '@/ui/feedback';
import { ListPager } from '@/ui/ListPager';
import { toast } from '@/lib/toast/toast-queue';

export const money = (value: unknown) => formatMoney(parseApiAmount(value));
/** A record's local timestamp in `pattern`; "---" when it does not read. */
export const when = (value: unknown, pattern = "dd/MMM/yyyy, HH:mm'hs'") => {
  const date = readInstant(value);
  return date ? formatDate(date, pattern) : '---';
};

export function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <p className="flex flex-wrap items-center gap-1">
      <span className="text-slate-500">{label}</span> {children}
    </p>
  );
}

export function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="grid content-start gap-1.5">
      <h3 className="font-semibold">{title}</h3>
      {children}
    </section>
  );
}

/** `shown` of the id (all of it, or a part) with a button that copies the whole id. */
export function CopyId({ id, shown }: { id: string; shown: string }) {
  const copy = async () => {
    await navigator.clipboard?.writeText(id).catch(() => undefined);
    toast({ title: 'Código copiado', duration: 2000 });
  };
  return (
    <span className="flex min-w-0 items-center gap-1">
      <span className="truncate font-mono text-xs" title={id}>
        {shown}
      </span>
      <Button size="icon" variant="ghost" title="Copiar" aria-label="Copiar" onClick={(event) => (event.stopPropagation(), void copy())}>
        <Copy className="h-3.5 w-3.5" />
      </Button>
    </span>
  );
}

/** A product's title with its combination ("NONE" and empty mean none). */
export function productTitle(title: string | null | undefined, combination: string | null | undefined) {
  return `${title ?? '---'}${combination && combination !== 'NONE' ? ` - ${combination}` : ''}`;
}

/** The chevron that opens and closes a row. */
export function RowToggle({ open, onToggle }: { open: boolean; onToggle: () => void }) {
  return (
    <button type="button" aria-label={open ? 'Cerrar' : 'Abrir'} aria-expanded={open} onClick={onToggle}>
      <ChevronDown className={cn('h-4 w-4 transition-transform', open && 'rotate-180')} aria-hidden />
    </button>
  );
}

/** A tab's list: its failure, its loading, its empty face, or the header and the rows with the pager. */
export function ListBody({ list, failure, empty, columns, headings, children }: { list: GraphqlList<unknown>; failure: string; empty: ReactNode; columns: string; headings: string[]; children: ReactNode }) {
  if (list.query.isError) return <MessageAlert title="Error" message={failure} />;
  if (list.query.isLoading) return <SpinnerBox />;
  if (list.items.length === 0) return <>{empty}</>;
  return (
    <>
      <div className={cn(columns, 'hidden px-4 text-xs font-semibold uppercase tracking-wide text-slate-500 md:grid')}>
        {headings.map((heading) => (
          <span key={heading}>{heading}</span>
        ))}
        <span />
      </div>
      <ul className="grid gap-2">{children}</ul>
      {list.totalPages > 1 && <ListPager pagination={list} />}
    </>
  );
}
