// "{title} — Editar precios B2B": each active variant's wholesale price by a
// margin on its base cost or as a fixed price, and its suggested retail price.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { pricingBody, pricingEntry, resultingWholesale, wholesaleChanged, type PricingEntry } from '@/domain/b2b/wholesale-pricing';
import { formatMoney } from '@/lib/format/money';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { activeVariants, type BigSupplierProduct, type BigSupplierVariant } from '@/services/big-suppliers/big-supplier-products';
import { saveB2BPrices } from '@/services/big-suppliers/big-supplier-publishing';
import { variantLabel } from '@/services/catalog/catalog-text';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { CurrencyInput } from '@/ui/fields';
import { Input } from '@/ui/input';
import { Sheet } from '@/ui/sheet';
import { toast } from '@/lib/toast/toast-queue';
import { failureSentence } from '@/lib/errors/error-text';

const entriesOf = (product: BigSupplierProduct) => Object.fromEntries(activeVariants(product).map((variant) => [variant.id, pricingEntry(variant)]));

/** Mounted while open, so every opening starts from the stored prices. */
export function B2BPricingDrawer({ product, onClose }: { product: BigSupplierProduct; onClose: () => void }) {
  const queryClient = useQueryClient();
  const variants = activeVariants(product);
  const [entries, setEntries] = useState<Record<string, PricingEntry>>(() => entriesOf(product));
  const [saving, setSaving] = useState(false);
  const body = pricingBody(variants, entries);
  const change = (id: string, fields: Partial<PricingEntry>) => setEntries((current) => ({ ...current, [id]: { ...current[id], ...fields } }));

  const save = useSingleFlight(async () => {
    if ('error' in body) return;
    setSaving(true);
    try {
      await saveB2BPrices(product.id, body);
      toast({ title: 'Precios actualizados', description: 'Los precios B2B fueron guardados correctamente.', variant: 'success' });
      await queryClient.invalidateQueries({ queryKey: [queryKeys.bigSupplierProducts] });
      onClose();
    } catch (error) {
      console.error('B2B pricing save failed:', error);
      toast({ title: 'Error', description: failureSentence('Ocurrió un error al actualizar los precios', error), variant: 'destructive' });
    } finally {
      setSaving(false);
    }
  });

  return (
    <Sheet open onOpenChange={(open) => open || saving || onClose()} side="right" title={`${product.title} — Editar precios B2B`} className="w-full max-w-xl">
      <div className="border-b border-slate-200 p-4 pr-10 dark:border-slate-800">
        <h2 className="text-lg font-semibold">{product.title} — Editar precios B2B</h2>
      </div>
      <ul className="grid flex-1 content-start gap-3 overflow-y-auto p-4">
        {variants.length === 0 ? <li className="text-sm text-slate-500">Este producto no tiene variantes activas</li> : null}
        {variants.map((variant) => (
          <VariantPricing key={variant.id} variant={variant} entry={entries[variant.id]} onChange={(fields) => change(variant.id, fields)} />
        ))}
      </ul>
      <div className="grid gap-2 border-t border-slate-200 p-4 dark:border-slate-800">
        {'error' in body ? (
          <p className="text-sm text-red-600" role="alert">
            {body.error}
          </p>
        ) : null}
        <div className="flex justify-end gap-2">
          <Button variant="outline" disabled={saving} onClick={onClose}>
            Cancelar
          </Button>
          <LoadingButton loading={saving} disabled={'error' in body || variants.length === 0} onClick={() => void save()}>
            Guardar precios
          </LoadingButton>
        </div>
      </div>
    </Sheet>
  );
}

function VariantPricing({ variant, entry, onChange }: { variant: BigSupplierVariant; entry: PricingEntry; onChange: (fields: Partial<PricingEntry>) => void }) {
  const baseCost = variant.baseCost ?? 0;
  const result = resultingWholesale(baseCost, entry);
  const modeButton = (mode: PricingEntry['wholesaleMode'], label: string) => (
    <Button size="sm" variant={entry.wholesaleMode === mode ? 'default' : 'outline'} aria-pressed={entry.wholesaleMode === mode} onClick={() => onChange({ wholesaleMode: mode })}>
      {label}
    </Button>
  );
  const field = (name: string) => `pricing-${variant.id}-${name}`;
  return (
    <li className="grid gap-3 rounded-lg border border-slate-200 p-3 text-sm dark:border-slate-700" data-testid={`pricing-${variant.id}`}>
      <div className="flex flex-wrap items-start justify-between gap-2">
        <div>
          <p className="font-medium">{variantLabel(variant.combinationString)}</p>
          <p className="text-xs text-slate-500">SKU: {variant.sku ?? '-'}</p>
        </div>
        <p className="text-right">
          <span className="block text-xs text-slate-500">Costo base</span>
          {formatMoney(baseCost)}
        </p>
      </div>
      <div className="grid gap-2">
        <div className="flex flex-wrap items-center gap-2">
          <span className="font-medium">Precio mayorista</span>
          {modeButton('margin', 'Por margen %')}
          {modeButton('fixed', 'Precio fijo')}
          {wholesaleChanged(variant.wholesalePrice, result) ? <Badge variant="warning">Cambió: {formatMoney(result)}</Badge> : null}
        </div>
        {entry.wholesaleMode === 'margin' ? (
          <div className="flex items-center gap-2">
            <div className="w-28">
              <Input id={field('margin')} aria-label="Margen %" squared inputMode="decimal" placeholder="32" value={entry.wholesaleMargin} onChange={(event) => onChange({ wholesaleMargin: event.target.value })} />
            </div>
            <span className={cn('whitespace-nowrap', result < 0 && 'text-red-600')}>% → {formatMoney(result)}</span>
          </div>
        ) : (
          <div className="w-48">
            <CurrencyInput id={field('fixed')} aria-label="Precio fijo" squared allowNegative={false} decimalsLimit={2} placeholder="26400" value={entry.wholesaleFixed} onValueChange={(text) => onChange({ wholesaleFixed: text })} />
          </div>
        )}
      </div>
      <div className="w-48">
        <CurrencyInput id={field('suggested')} label="Precio sugerido al público" squared allowNegative={false} decimalsLimit={2} placeholder="Sin precio sugerido" value={entry.suggestedRetailPrice} onValueChange={(text) => onChange({ suggestedRetailPrice: text })} />
      </div>
    </li>
  );
}
