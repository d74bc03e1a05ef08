// "Productos": the assistant's findings, the summary, and the rows and variant groups with their filters.

import { useMemo, useState } from 'react';
import type { TemplateCatalog } from '@/services/export/template/catalog';
import { cn } from '@/ui/cn';
import { WindowedRows } from '@/ui/windowed/WindowedRows';
import type { SingleProductSuggestion, VariantGroup } from '../logic/analysis-types';
import type { BulkIssue, BulkProductRow } from '../logic/bulk-types';
import type { PendingEntities } from '../logic/entity-types';
import { listedItems, type ListedItem, type ReviewCounts, type ReviewIssues } from '../logic/review';
import { useBulkUploadStore } from '../stores/bulk-upload-store';
import { AiFindings } from './AiFindings';
import { RowCard } from './RowCard';
import { VariantGroupCard } from './VariantGroupCard';
import { suggestionLists } from './review-fields';

type Filter = 'all' | 'problems' | 'ok';

const itemKey = (item: ListedItem) => (item.kind === 'group' ? `group-${item.group.baseTitle}-${item.group.rows.join()}` : `row-${item.row._sourceRow}`);

function Figure({ label, value, detail }: { label: string; value: number | string; detail?: string }) {
  return (
    <div className="rounded-md border border-slate-200 px-3 py-2 dark:border-slate-800">
      <div className="text-xs uppercase text-slate-500">{label}</div>
      <div className="text-lg font-semibold tabular-nums text-slate-900 dark:text-slate-100">{value}</div>
      {detail && <div className="text-xs text-slate-500">{detail}</div>}
    </div>
  );
}

const noIssues: BulkIssue[] = [];
const noRows: BulkProductRow[] = [];
const noGroups: VariantGroup[] = [];
const noSuggestions: SingleProductSuggestion[] = [];

type Props = { counts: ReviewCounts; issues: ReviewIssues; catalog: TemplateCatalog | undefined; pending: PendingEntities };

export function ProductsTab({ counts, issues, catalog, pending: toCreate }: Props) {
  const rows = useBulkUploadStore((state) => state.parsedDTO?.products) ?? noRows;
  const groups = useBulkUploadStore((state) => state.groupVariantsResult?.variantGroups) ?? noGroups;
  const suggestions = useBulkUploadStore((state) => state.groupVariantsResult?.singleProductSuggestions) ?? noSuggestions;
  const warnings = useBulkUploadStore((state) => state.validateResponse?.warnings) ?? noIssues;
  const pending = [toCreate.brands.length, toCreate.supplierEmails.length, toCreate.categoryBreadcrumbs.length];
  const [filter, setFilter] = useState<Filter>('all');

  const issuesOfRow = useMemo(() => {
    const byRow = new Map(issues.ofRow);
    for (const warning of warnings) {
      if (warning.row === undefined || warning.sheet !== 'Productos') continue;
      byRow.set(warning.row, [...(byRow.get(warning.row) ?? []), warning]);
    }
    return byRow;
  }, [issues, warnings]);
  const hasProblem = (row: BulkProductRow) => issues.ofRow.has(row._sourceRow);
  const problems = rows.filter(hasProblem).length;
  const items = useMemo(() => listedItems(rows, groups), [rows, groups]);
  const suggestionOfRow = useMemo(() => new Map(suggestions.map((entry) => [entry.row, entry])), [suggestions]);

  const shown =
    filter === 'all'
      ? items
      : rows
          .map((row, index) => ({ kind: 'row' as const, row, index }))
          .filter(({ row }) => (filter === 'problems' ? hasProblem(row) : !hasProblem(row)));
  const filters: [Filter, string][] = [
    ['all', `Todos (${rows.length})`],
    ...(problems > 0 ? [['problems', `Con problemas (${problems})`] as [Filter, string]] : []),
    ['ok', `OK (${rows.length - problems})`],
  ];
  const empty = filter === 'problems' ? 'No hay productos con problemas' : filter === 'ok' ? 'No hay productos sin problemas' : 'No hay productos';

  return (
    <div className="grid gap-4">
      <datalist id={suggestionLists.brands}>{catalog?.brands.map((brand) => <option key={brand.id} value={brand.name ?? ''} />)}</datalist>
      <datalist id={suggestionLists.categories}>{catalog?.categories.map((category) => <option key={category.id} value={category.breadcrumb} />)}</datalist>
      <datalist id={suggestionLists.emails}>{catalog?.suppliers.map((supplier) => <option key={supplier.id} value={supplier.email ?? ''} />)}</datalist>
      <AiFindings />
      <section aria-label="Resumen">
        <h2 className="mb-2 text-sm font-semibold text-slate-900 dark:text-slate-100">Resumen</h2>
        <div className="grid grid-cols-2 gap-2 sm:grid-cols-4">
          <Figure label="Total" value={counts.products} />
          <Figure label="Listos" value={counts.ready} />
          <Figure label="Con errores" value={counts.withErrors} />
          <Figure label="Nuevos a crear" value={counts.toCreate} />
        </div>
        <div className="mt-2 grid grid-cols-3 gap-2">
          {(['Marcas', 'Proveedores', 'Categorías'] as const).map((label, at) => (
            <Figure key={label} label={label} value={`${pending[at]} nuevas`} detail="0 existen" />
          ))}
        </div>
      </section>
      <div className="flex flex-wrap gap-2" role="group" aria-label="Filtro de productos">
        {filters.map(([id, label]) => (
          <button
            key={id}
            type="button"
            aria-pressed={filter === id}
            onClick={() => setFilter(id)}
            className={cn('rounded-full border px-3 py-1 text-sm', filter === id ? 'border-slate-900 bg-slate-900 text-white dark:border-slate-100 dark:bg-slate-100 dark:text-slate-900' : 'border-slate-300 text-slate-700 dark:border-slate-700 dark:text-slate-300')}
          >
            {label}
          </button>
        ))}
      </div>
      {shown.length === 0 ? (
        <p className="text-sm text-slate-500">{empty}</p>
      ) : (
        // Only the cards in view are drawn: a file of 2,000 rows is reviewed as one of 20.
        <WindowedRows
          as="div"
          scroll="page"
          items={shown}
          estimate={64}
          keyOf={itemKey}
          renderRow={(item) => (
            <div className="pb-2">
              {item.kind === 'group' ? (
                <VariantGroupCard group={item.group} rows={item.rows} hasError={item.rows.some(({ row }) => hasProblem(row))} />
              ) : (
                <RowCard row={item.row} index={item.index} issues={issuesOfRow.get(item.row._sourceRow) ?? noIssues} suggestion={suggestionOfRow.get(item.row._sourceRow)} />
              )}
            </div>
          )}
        />
      )}
      {rows.length > 50 && <p className="text-xs text-slate-500">Mostrando {rows.length} productos.</p>}
    </div>
  );
}
