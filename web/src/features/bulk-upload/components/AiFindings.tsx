// "Detectado con IA": the assistant's brand groups, likely duplicates and variant groups.

import { Sparkles } from 'lucide-react';
import { Badge } from '@/ui/badge';
import { useBulkUploadStore } from '../stores/bulk-upload-store';

function Finding({ title, summary, badge, children }: { title: string; summary: string; badge: string; children: React.ReactNode }) {
  return (
    <section className="grid gap-1">
      <div className="flex flex-wrap items-center gap-2">
        <h3 className="text-sm font-semibold text-slate-900 dark:text-slate-100">{title}</h3>
        <span className="text-xs text-slate-500">{summary}</span>
        <Badge variant="info-outline">{badge}</Badge>
      </div>
      {children}
    </section>
  );
}

export function AiFindings() {
  const brands = useBulkUploadStore((state) => state.dedupBrandsResult?.groups) ?? [];
  const duplicates = useBulkUploadStore((state) => state.dedupProductsResult?.duplicateGroups) ?? [];
  const variants = useBulkUploadStore((state) => state.groupVariantsResult?.variantGroups) ?? [];
  if (brands.length + duplicates.length + variants.length === 0) return null;
  const sum = (counts: number[]) => counts.reduce((total, count) => total + count, 0);
  return (
    <section className="grid gap-4 rounded-lg border border-sky-200 bg-sky-50/60 p-4 dark:border-sky-900 dark:bg-sky-950/40" aria-label="Detectado con IA">
      <h2 className="flex items-center gap-2 text-base font-semibold text-slate-900 dark:text-slate-100">
        <Sparkles className="h-4 w-4 text-sky-600" aria-hidden />
        Detectado con IA
      </h2>
      {brands.length > 0 && (
        <Finding title="Normalización de marcas" summary={`${brands.length} grupos · ${sum(brands.map((group) => group.fileVariants.length))} marcas unificadas`} badge="Aplicado">
          <ul className="grid gap-1 text-sm">
            {brands.map((group) => (
              <li key={group.canonical}>
                {group.fileVariants.map((spelling) => <s key={spelling} className="mr-1 text-slate-500">{spelling}</s>)} → <strong>{group.canonical}</strong>
                {group.isExisting && <span className="ml-1 text-xs text-emerald-700">ya existía</span>}
                <span className="ml-2 text-xs text-slate-500">{group.reason}</span>
              </li>
            ))}
          </ul>
        </Finding>
      )}
      {duplicates.length > 0 && (
        <Finding title="Posibles productos duplicados" summary={`${duplicates.length} grupos · ${sum(duplicates.map((group) => group.rows.length))} filas afectadas`} badge="Para revisar">
          <ul className="grid gap-1 text-sm">
            {duplicates.map((group) => (
              <li key={group.canonical + group.rows.join()}>
                <strong>{group.canonical}</strong> <span className="text-slate-500">Filas {group.rows.join(', ')}</span>
                <span className="ml-2 text-xs text-slate-500">{group.reason}</span>
              </li>
            ))}
          </ul>
          <p className="text-xs text-slate-500">v1.1: vas a poder mergearlos con un click. Por ahora se procesan como productos individuales.</p>
        </Finding>
      )}
      {variants.length > 0 && (
        <Finding title="Posibles variantes detectadas" summary={`${variants.length} grupos · ${sum(variants.map((group) => group.rows.length))} filas`} badge="Detectado">
          <ul className="grid gap-1 text-sm">
            {variants.map((group) => (
              <li key={group.baseTitle + group.rows.join()}>
                <strong>{group.baseTitle}</strong> <span className="text-slate-500">{group.rows.length} filas</span>{' '}
                {group.attributes.map((attribute) => (
                  <span key={attribute.attribute} className="mr-2 text-xs">
                    {attribute.attribute}: {attribute.options.join(', ')}
                  </span>
                ))}
                <span className="text-xs text-slate-500">{group.reason}</span>
              </li>
            ))}
          </ul>
          <p className="text-xs text-slate-500">Cada grupo se crea como un solo Producto + Atributos + Variantes en el catálogo. Podés revisarlos en las cards de abajo.</p>
        </Finding>
      )}
    </section>
  );
}
