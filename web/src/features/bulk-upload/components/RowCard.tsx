// One product row of the review: its figures, its issues and its fields.
// Every edit goes to the draft at once.

import { memo, useState } from 'react';
import { ChevronDown, ChevronRight, ImagePlus, Trash2 } from 'lucide-react';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import type { SingleProductSuggestion } from '../logic/analysis-types';
import type { BulkIssue, BulkProductRow, DimensionField } from '../logic/bulk-types';
import type { CellFault } from '../logic/cell-types';
import { useBulkUploadStore } from '../stores/bulk-upload-store';
import { MeasureField, TextField, suggestionLists } from './review-fields';

type Props = { row: BulkProductRow; index: number; issues: readonly BulkIssue[]; suggestion?: SingleProductSuggestion };

/** The row's unreadable measures with one field set or cleared; none left is no record. */
function withInvalid(kept: BulkProductRow['invalidNumbers'], field: DimensionField, text: string | undefined): BulkProductRow['invalidNumbers'] {
  const { [field]: _old, ...others } = kept ?? {};
  const next = text === undefined ? others : { ...others, [field]: text };
  return Object.keys(next).length > 0 ? next : undefined;
}

/** What the file wrote in a measure cell that reads two ways, shown until the field is written. */
const writtenOf = (fault: CellFault | undefined) => (fault?.fault === 'ambiguous-number' ? fault.written : undefined);

// The review re-checks every row on each edit: a card repaints only when its own issues read otherwise.
const sameIssues = (a: readonly BulkIssue[], b: readonly BulkIssue[]) => a.length === b.length && a.every((issue, at) => issue.message === b[at].message && issue.severity === b[at].severity);
const sameProps = (a: Props, b: Props) => a.row === b.row && a.index === b.index && a.suggestion === b.suggestion && sameIssues(a.issues, b.issues);

export const RowCard = memo(function RowCard({ row, index, issues, suggestion }: Props) {
  const update = useBulkUploadStore((state) => state.updateProduct);
  const remove = useBulkUploadStore((state) => state.removeProduct);
  const messages = issues.map((issue) => issue.message);
  const hasError = issues.some((issue) => issue.severity === 'error');
  const [open, setOpen] = useState(hasError);
  const [suggestionAnswered, setSuggestionAnswered] = useState(false);
  const set = (fields: Partial<BulkProductRow>) => update(index, fields);
  const measure = (field: DimensionField, label: string) => (
    <MeasureField label={label} value={row[field]} invalid={row.invalidNumbers?.[field]} written={writtenOf(row.unreadCells?.[field])} onChange={(value, invalid) => set({ [field]: value, invalidNumbers: withInvalid(row.invalidNumbers, field, invalid) })} />
  );
  const attribute = suggestion?.suggestedAttribute.attribute ?? '';

  return (
    <article className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950" data-row={row._sourceRow}>
      <button type="button" className="flex w-full items-center gap-3 px-3 py-2 text-left" aria-expanded={open} onClick={() => setOpen(!open)}>
        {open ? <ChevronDown className="h-4 w-4 shrink-0 text-slate-400" aria-hidden /> : <ChevronRight className="h-4 w-4 shrink-0 text-slate-400" aria-hidden />}
        <span className="min-w-0 flex-1">
          <span className="block truncate text-sm font-medium text-slate-900 dark:text-slate-100">{row.title || (row.unreadCells?.title ? '(título sin valor calculado)' : '(sin título)')}</span>
          <span className="block truncate text-xs text-slate-500">
            Fila {row._sourceRow} · {row.category || '—'} · {row.brand || '—'} · {row.supplierEmail || '—'}
          </span>
        </span>
        {hasError ? <Badge variant="destructive">Error</Badge> : messages.length > 0 ? <Badge variant="warning">Advertencia</Badge> : <Badge variant="success-outline">OK</Badge>}
      </button>
      {open && (
        <div className="grid gap-3 border-t border-slate-100 px-3 py-3 dark:border-slate-800">
          {messages.length > 0 && (
            <ul className="grid gap-1 text-xs text-red-700">
              {messages.map((message) => <li key={message}>{message}</li>)}
            </ul>
          )}
          {suggestion && !row.hasVariants && !suggestionAnswered && (
            <div className="rounded-md border border-sky-200 bg-sky-50 p-3 text-sm dark:border-sky-900 dark:bg-sky-950">
              <p>
                Detectamos {attribute}: {suggestion.suggestedAttribute.options[0]} en este producto. ¿Modelarlo como variante para poder agregar otros {attribute.toLowerCase()}s en el futuro?
              </p>
              <p className="text-xs text-slate-500">{suggestion.reason}</p>
              <div className="mt-2 flex gap-2">
                <Button size="sm" onClick={() => set({ title: suggestion.suggestedBaseTitle, hasVariants: true })}>Sí, crear con variante</Button>
                <Button size="sm" variant="outline" onClick={() => setSuggestionAnswered(true)}>No, dejarlo plano</Button>
              </div>
            </div>
          )}
          <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-3">
            <TextField label="Título" required value={row.title} onChange={(title) => set({ title })} />
            <TextField label="Marca" required value={row.brand} list={suggestionLists.brands} onChange={(brand) => set({ brand })} />
            <TextField label="Categoría" required value={row.category} list={suggestionLists.categories} onChange={(category) => set({ category })} />
            <TextField label="Email Proveedor" required value={row.supplierEmail} list={suggestionLists.emails} onChange={(supplierEmail) => set({ supplierEmail: supplierEmail.trim().toLowerCase() })} />
            <TextField label="Email Proveedor Sec." value={row.secondarySupplierEmail ?? ''} list={suggestionLists.emails} onChange={(email) => set({ secondarySupplierEmail: email.trim().toLowerCase() || undefined })} />
            <TextField label="Descripción corta" value={row.shortDescription ?? ''} onChange={(text) => set({ shortDescription: text || undefined })} />
          </div>
          <div className="grid grid-cols-2 gap-3 sm:grid-cols-4">
            {measure('weight', 'Peso (kg)')}
            {measure('width', 'Ancho (cm)')}
            {measure('height', 'Alto (cm)')}
            {measure('depth', 'Prof. (cm)')}
          </div>
          <div className="flex flex-wrap items-center gap-2">
            {row.attributes && row.attributes.length > 0 && (
              <Badge variant="outline">Atributos {row.attributes.map((entry) => `${entry.name}: ${entry.value}`).join(', ')}</Badge>
            )}
            {row.hasVariants && <Badge variant="info-outline">Tiene variantes{row.variantGroup ? ` — grupo: ${row.variantGroup}` : ''}</Badge>}
          </div>
          <div className="flex flex-wrap items-center justify-between gap-2">
            <span className="text-xs text-slate-500">Los cambios se guardan automáticamente (local)</span>
            <div className="flex gap-2">
              <Button size="sm" variant="outline" disabled>
                <ImagePlus className="h-4 w-4" />
                Agregar imagen
              </Button>
              <Button size="sm" variant="ghost" className="text-red-700" onClick={() => remove(index)}>
                <Trash2 className="h-4 w-4" />
                Eliminar del batch
              </Button>
            </div>
          </div>
        </div>
      )}
    </article>
  );
}, sameProps);
