// "Productos duplicados detectados": for each chosen product with a
// same-named local twin, join it or import it as a new product.

import { importTally, tallyText, twinsOf, variantMatch, type ConflictChoice, type ImportConflict } from '@/domain/b2b/import-conflicts';
import { variantLabel } from '@/services/catalog/catalog-text';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Sheet } from '@/ui/sheet';

const variantList = (variants: readonly string[] | undefined) => (variants && variants.length > 0 ? variants.map((variant) => variantLabel(variant)).join(', ') : '—');

export function ImportConflictsSheet({
  open,
  onOpenChange,
  conflicts,
  choices,
  onChoose,
  importing,
  onConfirm,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  conflicts: ImportConflict[];
  choices: Record<string, ConflictChoice>;
  onChoose: (supplierProductId: string, choice: ConflictChoice) => void;
  importing: boolean;
  onConfirm: () => void;
}) {
  const twins = twinsOf(conflicts);
  const withoutTwin = conflicts.length - twins.length;
  return (
    <Sheet open={open} onOpenChange={(next) => importing || onOpenChange(next)} side="right" title="Productos duplicados detectados" className="w-full max-w-xl">
      <div className="grid gap-1 border-b border-slate-200 p-4 pr-10 dark:border-slate-800">
        <h2 className="text-lg font-semibold">Productos duplicados detectados</h2>
        <p className="text-sm text-slate-500">
          {twins.length === 1 ? 'Se encontró 1 producto en tu catálogo con el mismo nombre.' : `Se encontraron ${twins.length} productos en tu catálogo con el mismo nombre.`} Elegí si querés unirlos con los existentes o importarlos como nuevos.
        </p>
      </div>
      <ul className="grid flex-1 content-start gap-3 overflow-y-auto p-4">
        {twins.map((conflict) => {
          const match = variantMatch(conflict);
          const choice = choices[conflict.supplierProductId] ?? 'merge';
          return (
            <li key={conflict.supplierProductId} className="grid gap-2 rounded-lg border border-slate-200 p-3 text-sm dark:border-slate-700" data-testid={`conflict-${conflict.supplierProductId}`}>
              <div className="flex flex-wrap items-center gap-2">
                <p className="font-medium">{conflict.supplierTitle}</p>
                <Badge variant="warning-outline">Ya existe en tu catálogo</Badge>
              </div>
              <p>
                <span className="text-slate-500">Variantes del proveedor: </span>
                {variantList(conflict.supplierVariants)}
              </p>
              <p>
                <span className="text-slate-500">Variantes locales: </span>
                {variantList(conflict.localProduct?.variants)}
              </p>
              <div className="flex gap-2">
                {match.matching > 0 ? <Badge variant="success-outline">{match.matching} coinciden</Badge> : null}
                {match.fresh > 0 ? <Badge variant="info-outline">{`${match.fresh} ${match.fresh === 1 ? 'nueva' : 'nuevas'}`}</Badge> : null}
              </div>
              <div className="grid gap-1 sm:grid-cols-2" role="radiogroup" aria-label={`Qué hacer con ${conflict.supplierTitle}`}>
                {(
                  [
                    ['merge', 'Unir con producto existente'],
                    ['new', 'Importar como producto nuevo'],
                  ] as const
                ).map(([value, label]) => (
                  <label key={value} className={cn('flex cursor-pointer items-center gap-2 rounded-md border px-2 py-1.5', choice === value ? 'border-sky-400 bg-sky-50 dark:bg-sky-950' : 'border-slate-200 dark:border-slate-700')}>
                    <input type="radio" name={`choice-${conflict.supplierProductId}`} checked={choice === value} onChange={() => onChoose(conflict.supplierProductId, value)} />
                    {label}
                  </label>
                ))}
              </div>
            </li>
          );
        })}
        {withoutTwin > 0 ? (
          <li className="rounded-lg bg-slate-50 p-3 text-sm text-slate-600 dark:bg-slate-800 dark:text-slate-300">
            {withoutTwin === 1 ? '1 producto se importará como nuevo (sin duplicados)' : `${withoutTwin} productos se importarán como nuevos (sin duplicados)`}
          </li>
        ) : null}
      </ul>
      <div className="flex flex-wrap items-center justify-between gap-2 border-t border-slate-200 p-4 dark:border-slate-800">
        <span className="text-sm text-slate-500" data-testid="import-tally">
          {tallyText(importTally(conflicts, choices))}
        </span>
        <div className="flex gap-2">
          <Button variant="outline" disabled={importing} onClick={() => onOpenChange(false)}>
            Cancelar
          </Button>
          <LoadingButton loading={importing} onClick={onConfirm}>
            Confirmar importación
          </LoadingButton>
        </div>
      </div>
    </Sheet>
  );
}
