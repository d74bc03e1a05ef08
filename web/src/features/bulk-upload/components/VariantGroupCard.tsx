// A variant group of the review: several rows that become one product with
// attributes and variants.

import { useState } from 'react';
import { ChevronDown, ChevronRight, Layers } from 'lucide-react';
import { Badge } from '@/ui/badge';
import { InputField, RequiredMark } from '@/ui/input';
import type { VariantGroup } from '../logic/analysis-types';
import type { BulkProductRow } from '../logic/bulk-types';
import { useBulkUploadStore } from '../stores/bulk-upload-store';
import { suggestionLists } from './review-fields';

type Props = { group: VariantGroup; rows: { row: BulkProductRow; index: number }[]; hasError: boolean };

export function VariantGroupCard({ group, rows, hasError }: Props) {
  const [open, setOpen] = useState(false);
  const update = useBulkUploadStore((state) => state.updateProduct);
  const first = rows[0].row;
  const assembled = group.assembled;
  const variantCount = assembled?.stats.totalCombinations ?? rows.length;
  const setAll = (fields: Partial<BulkProductRow>) => rows.forEach(({ index }) => update(index, fields));
  const missingHere = [!first.category.trim() && 'categoría', !first.supplierEmail.trim() && 'email proveedor'].filter(Boolean);
  const rowOfCombination = new Map(Object.entries(assembled?.rowToCombination ?? {}).map(([row, combination]) => [combination, row]));

  return (
    <article className="rounded-lg border border-violet-200 bg-white dark:border-violet-900 dark:bg-slate-950" data-variant-group={group.baseTitle}>
      <button type="button" className="flex w-full items-center gap-3 px-3 py-2 text-left" aria-expanded={open} onClick={() => setOpen(!open)}>
        {open ? <ChevronDown className="h-4 w-4 shrink-0 text-slate-400" aria-hidden /> : <ChevronRight className="h-4 w-4 shrink-0 text-slate-400" aria-hidden />}
        <Layers className="h-4 w-4 shrink-0 text-violet-600" aria-hidden />
        <span className="min-w-0 flex-1">
          <span className="block truncate text-sm font-medium text-slate-900 dark:text-slate-100">{group.baseTitle}</span>
          <span className="block text-xs text-slate-500">
            {rows.length} filas → 1 producto con variantes · {first.brand || '—'} · {variantCount} variantes
          </span>
        </span>
        <span className="hidden flex-wrap gap-1 sm:flex">
          {group.attributes.map((attribute) => (
            <Badge key={attribute.attribute} variant="outline">{attribute.attribute}: {attribute.options.length}</Badge>
          ))}
        </span>
        {hasError ? <Badge variant="destructive">Error</Badge> : <Badge variant="success-outline">OK</Badge>}
      </button>
      {open && (
        <div className="grid gap-4 border-t border-slate-100 px-3 py-3 text-sm dark:border-slate-800">
          <p className="text-slate-600">{first.category || 'Sin categoría'}</p>
          {missingHere.length > 0 && <p className="text-red-700">Completá los campos faltantes: {missingHere.join(', ')}</p>}
          <div className="grid gap-3 sm:grid-cols-2">
            <label className="grid gap-1 text-xs font-medium text-slate-600">
              <span>Categoría<RequiredMark /></span>
              <InputField value={first.category} list={suggestionLists.categories} placeholder="Ej: Mascotas > Perros > Alimento" onChange={(event) => setAll({ category: event.target.value })} />
            </label>
            <label className="grid gap-1 text-xs font-medium text-slate-600">
              <span>Email Proveedor<RequiredMark /></span>
              <InputField value={first.supplierEmail} list={suggestionLists.emails} placeholder="Ej: Email Proveedor" onChange={(event) => setAll({ supplierEmail: event.target.value.trim().toLowerCase() })} />
            </label>
          </div>
          <p>
            <span className="text-slate-500">Marca:</span> {first.brand || '—'}
          </p>
          <section>
            <h4 className="text-xs font-semibold uppercase text-slate-500">Atributos de variantes</h4>
            <ul className="mt-1 grid gap-1">
              {group.attributes.map((attribute) => (
                <li key={attribute.attribute}>
                  <span className="font-medium">{attribute.attribute}</span>
                  {attribute.systemDimension && attribute.systemDimension.displayName !== attribute.attribute && <span className="text-slate-500"> ({attribute.systemDimension.displayName})</span>}: {attribute.options.join(', ')}
                </li>
              ))}
            </ul>
          </section>
          <section>
            <h4 className="text-xs font-semibold uppercase text-slate-500">Filas del archivo</h4>
            <table className="mt-1 w-full text-left">
              <thead className="text-xs text-slate-500">
                <tr>
                  <th className="py-1">Fila</th>
                  <th className="py-1">Título original</th>
                  {group.attributes.map((attribute) => <th key={attribute.attribute} className="py-1">{attribute.attribute}</th>)}
                </tr>
              </thead>
              <tbody>
                {rows.map(({ row }) => {
                  const values = group.rowAssignments.find((entry) => entry.row === row._sourceRow)?.values ?? {};
                  return (
                    <tr key={row._sourceRow} className="border-t border-slate-100 dark:border-slate-800">
                      <td className="py-1 tabular-nums">{row._sourceRow}</td>
                      <td className="py-1">{row.title}</td>
                      {group.attributes.map((attribute) => <td key={attribute.attribute} className="py-1">{values[attribute.attribute] ?? '—'}</td>)}
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </section>
          {assembled && (
            <section>
              <h4 className="text-xs font-semibold uppercase text-slate-500">Producto cartesiano — {assembled.stats.totalCombinations} variantes</h4>
              <table className="mt-1 w-full text-left">
                <thead className="text-xs text-slate-500">
                  <tr>
                    <th className="py-1">Combinación</th>
                    <th className="py-1">Origen</th>
                    <th className="py-1">Fila</th>
                  </tr>
                </thead>
                <tbody>
                  {assembled.combinationStrings.map((combination) => {
                    const row = rowOfCombination.get(combination);
                    return (
                      <tr key={combination} className="border-t border-slate-100 dark:border-slate-800">
                        <td className="py-1">
                          <span className="flex flex-wrap gap-1">{combination.split('-').map((part, at) => <Badge key={at} variant="secondary">{part}</Badge>)}</span>
                        </td>
                        <td className="py-1">{row ? <span className="text-emerald-700">✓ Archivo</span> : <span className="text-amber-700">⚡ Auto</span>}</td>
                        <td className="py-1 tabular-nums">{row ?? '—'}</td>
                      </tr>
                    );
                  })}
                </tbody>
              </table>
              {assembled.stats.autoGenerated > 0 && (
                <p className="mt-1 text-xs text-amber-700">
                  ⚡ {assembled.stats.autoGenerated} variante(s) auto-generada(s) para completar la matriz. El usuario solo cargó {assembled.stats.fromFile} de {assembled.stats.totalCombinations} combinaciones posibles.
                </p>
              )}
            </section>
          )}
          <p className="text-xs text-slate-500">{group.reason}</p>
          <p className="text-sm font-medium">
            Al importar, se crea 1 producto con {group.attributes.length} atributos y {variantCount} variantes.
          </p>
        </div>
      )}
    </article>
  );
}
