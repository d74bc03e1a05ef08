// "Agregar código de barra": pick one active variant, then type or scan
// codes (a scanner ends each code with Enter) and send them in one call.

import { X } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { variantLabel } from '@/services/catalog/catalog-text';
import type { ProductRecord } from '@/services/catalog/product-record';
import { Button, LoadingButton } from '@/ui/button';
import { Checkbox } from '@/ui/fields';
import { Input } from '@/ui/input';
import { Sheet } from '@/ui/sheet';
import { addCode, generatedCode } from '../logic/barcode-entry';
import { activeVariants, productBarcodes } from '../logic/product-view';
import { useBarcodeWrites } from '../hooks/use-product-writes';

export function AddBarcodeDrawer({ product, onClose }: { product: ProductRecord; onClose: () => void }) {
  const variants = activeVariants(product);
  const [variantId, setVariantId] = useState<string | null>(null);
  const [typed, setTyped] = useState('');
  const [codes, setCodes] = useState<string[]>([]);
  const [error, setError] = useState('');
  const [sending, setSending] = useState(false);
  const field = useRef<HTMLInputElement | null>(null);
  const { addBarcodes } = useBarcodeWrites();
  const variant = variants.find((entry) => entry.id === variantId);
  const existing = variant ? productBarcodes(variant).map((row) => row.barcode) : [];

  useEffect(() => {
    if (variantId) field.current?.focus();
  }, [variantId, codes]);

  const enter = (code: string) => {
    const result = addCode(code, codes, existing);
    // A refused code leaves the field too, so the next scan is not glued onto it.
    setTyped('');
    field.current?.focus();
    if ('error' in result) return setError(result.error);
    setError('');
    setCodes(result.codes);
  };
  const finish = useSingleFlight(async () => {
    if (!variantId) return setError('Debes seleccionar una variante');
    if (codes.length === 0) return setError('Debes agregar al menos un código de barras');
    setSending(true);
    try {
      if (await addBarcodes(product, variantId, codes)) onClose();
    } finally {
      setSending(false);
    }
  });

  return (
    <Sheet open onOpenChange={(open) => !open && !sending && onClose()} side="right" title="Agregar código de barra" className="w-[420px] max-w-[95vw]">
      <div className="border-b border-slate-200 px-5 py-4 dark:border-slate-800">
        <h2 className="text-lg font-semibold">Agregar código de barra</h2>
        <p className="text-sm text-slate-500">Elige una variante a la que agregar un código de barras.</p>
      </div>
      <div className="grid flex-1 content-start gap-5 overflow-y-auto px-5 py-4 text-sm">
        <section className="grid gap-2">
          <h3 className="font-semibold">Variantes</h3>
          <p className="text-slate-500">Por favor, elige una variante a la cual se le aplicarán estos códigos de barras.</p>
          {variants.length === 0 ? (
            <p className="text-slate-500">Aún no has agregado ninguna variante...</p>
          ) : (
            variants
              .filter((entry) => !variantId || entry.id === variantId)
              .map((entry) => (
                <label key={entry.id} className="flex items-center gap-2">
                  <Checkbox checked={entry.id === variantId} onCheckedChange={(checked) => { setVariantId(checked ? entry.id : null); setCodes([]); setError(''); }} />
                  {variantLabel(entry.combinationString)}
                </label>
              ))
          )}
        </section>
        {variant && (
          <section className="grid gap-2">
            <h3 className="font-semibold">Códigos</h3>
            <p className="text-slate-500">Aquí podrás colocar uno o varios códigos de barras de manera manual o automática. Antes de escanear el código, haga click en el campo de abajo y espere a que el mismo comience a parpadear.</p>
            <Input
              ref={field}
              aria-label="Código de barras"
              placeholder="Ingrese su código de barras aquí..."
              value={typed}
              onChange={(event) => setTyped(event.target.value)}
              onKeyDown={(event) => {
                if (event.key !== 'Enter') return;
                event.preventDefault();
                enter(typed);
              }}
              errors={error ? [error] : []}
            />
            <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => !codes.includes(generatedCode) && setCodes([...codes, generatedCode])}>
              Generar uno automáticamente
            </Button>
            <h4 className="font-medium">Códigos agregados:</h4>
            {existing.length + codes.length === 0 ? (
              <p className="text-slate-500">Aún no has agregado ningún código...</p>
            ) : (
              <ul className="grid gap-1">
                {existing.map((code) => <li key={`stored-${code}`} className="font-mono text-slate-500">{code}</li>)}
                {codes.map((code) => (
                  <li key={code} className="flex items-center gap-2 font-mono">
                    {code}
                    <button type="button" aria-label={`Quitar ${code}`} onClick={() => setCodes(codes.filter((entry) => entry !== code))}>
                      <X className="h-3 w-3" />
                    </button>
                  </li>
                ))}
              </ul>
            )}
          </section>
        )}
        {!variant && error && <p className="text-xs text-red-600">{error}</p>}
      </div>
      <div className="border-t border-slate-200 px-5 py-3 dark:border-slate-800">
        <LoadingButton className="w-full" loading={sending} disabled={sending || codes.length === 0 || !variantId} onClick={() => void finish()}>
          Finalizar
        </LoadingButton>
      </div>
    </Sheet>
  );
}
