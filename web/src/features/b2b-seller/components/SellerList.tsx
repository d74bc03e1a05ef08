// One tab's list on the seller's order and increase pages: waiting, failed
// with a retry, empty, or its rows under the column heads, with the pager.

import type { ReactNode } from 'react';
import { codeText } from '@/lib/errors/error-text';
import type { GraphqlList } from '@/services/graphql/use-graphql-list';
import { MessageAlert } from '@/ui/alert';
import { SpinnerBox } from '@/ui/feedback';
import { ListPager } from '@/ui/ListPager';

export const emptyBox = 'rounded-lg border border-slate-200 bg-white p-6 text-center text-sm text-slate-500 dark:border-slate-800 dark:bg-slate-950';

export function SellerList({ list, ready, errorTitle, empty, columns, grid, notice, children }: {
  list: GraphqlList<unknown>;
  /** False until the supplier's id is known. */
  ready: boolean;
  errorTitle: string;
  empty: string;
  columns: string[];
  grid: string;
  /** Shown in place of the rows (a search that matches none of them). */
  notice?: string | null;
  children: ReactNode;
}) {
  if (!ready || list.query.isPending) return <SpinnerBox />;
  // The server's own message is never shown: the code's text, else the alert's plain Spanish one.
  if (list.query.isError) return <MessageAlert title={errorTitle} message={codeText(list.query.error)} onRetry={() => void list.query.refetch()} retrying={list.query.isFetching} />;
  if (list.items.length === 0) return <p className={emptyBox}>{empty}</p>;
  return (
    <>
      {notice ? (
        <p className={emptyBox}>{notice}</p>
      ) : (
        <div className="overflow-hidden rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950">
          <div className={`hidden gap-3 border-b border-slate-200 px-4 py-2 text-xs font-semibold uppercase text-slate-500 md:grid dark:border-slate-800 ${grid}`}>
            {columns.map((column) => (
              <span key={column}>{column}</span>
            ))}
          </div>
          <ul className="divide-y divide-slate-200 dark:divide-slate-800">{children}</ul>
        </div>
      )}
      <ListPager pagination={list} />
    </>
  );
}

/** The label and value pairs of an opened row. */
export function DetailList({ details }: { details: readonly (readonly [string, string])[] }) {
  return (
    <dl className="grid gap-x-6 gap-y-2 sm:grid-cols-3">
      {details.map(([label, value]) => (
        <div key={label}>
          <dt className="text-xs text-slate-500">{label}</dt>
          <dd className="break-all">{value}</dd>
        </div>
      ))}
    </dl>
  );
}
