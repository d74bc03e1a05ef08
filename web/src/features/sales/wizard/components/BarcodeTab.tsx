// "Código de barras": a field that keeps the focus for typed codes, and the
// scanner listener; one counted product is added at once.

import { useEffect, useRef, useState } from 'react';
import { addScannedProduct } from '@/domain/sales/barcode-line';
import { useBarcodeListener } from '@/lib/hooks/use-barcode-listener';
import { scannedProduct, useBarcodeLookup, type BarcodeRecord } from '@/services/sales/variant-reads';
import { reserveLine } from '@/services/sales/line-reservations';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { SpinnerBox } from '@/ui/feedback';
import { InputField } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { lineTitle, useLineTitles, useWizardOrder } from '../hooks/wizard-order';
import { setLineQuantity } from '../hooks/cart-lines';

type Lookup = { state: 'idle' } | { state: 'loading' } | { state: 'none' } | { state: 'failed' } | { state: 'several'; records: BarcodeRecord[] };

const typedCodeDelay = 500;

function addRecord(record: BarcodeRecord, warehouseId: string) {
  const order = useWizardOrder.getState();
  const scanned = scannedProduct(record, warehouseId, crypto.randomUUID());
  if (!scanned) return;
  const variant = record.products_variant;
  const title = variant?.product.title ?? record.rel_product?.title;
  if (title) useLineTitles.getState().remember(scanned.variantId, lineTitle(title, variant?.combinationString));
  const outcome = addScannedProduct(order.orderItems, scanned);
  if (!outcome.added) {
    toast(outcome.toast);
    return;
  }
  const held = order.orderItems.find((line) => !outcome.orderItems.includes(line));
  if (held) {
    // One more unit on the line that holds the product: its reservation follows.
    const merged = outcome.orderItems.find((line) => line.newId === held.newId);
    if (merged) setLineQuantity(held.newId, merged.quantity);
    return;
  }
  const added = outcome.orderItems[outcome.orderItems.length - 1]!;
  order.setProducts(outcome.orderItems);
  if (order.buyerType !== 'wholesaler') reserveLine(useWizardOrder, added);
}

export function BarcodeTab({ warehouseId }: { warehouseId: string }) {
  const lookup = useBarcodeLookup();
  const [typed, setTyped] = useState('');
  const [result, setResult] = useState<Lookup>({ state: 'idle' });
  const field = useRef<HTMLInputElement>(null);

  const find = async (code: string) => {
    if (!code.trim()) return;
    setResult({ state: 'loading' });
    try {
      const records = await lookup(code);
      const products = records.filter((record) => record.type === 'product');
      if (products.length === 1) {
        addRecord(products[0]!, warehouseId);
        setResult({ state: 'idle' });
        setTyped('');
      } else if (products.length > 1) setResult({ state: 'several', records: products });
      else setResult({ state: 'none' });
    } catch {
      setResult({ state: 'failed' });
    }
  };

  useBarcodeListener((code) => {
    // A scan into the field would also type its characters there.
    setTyped('');
    void find(code);
  });

  useEffect(() => {
    if (!typed.trim()) return undefined;
    const timer = setTimeout(() => void find(typed), typedCodeDelay);
    return () => clearTimeout(timer);
  }, [typed]);

  return (
    <div className="grid gap-3">
      <InputField
        ref={field}
        autoFocus
        // The field takes the focus back unless the user moved to another control.
        onBlur={(event) => {
          if (!event.relatedTarget) setTimeout(() => field.current?.focus(), 0);
        }}
        placeholder="Escriba manualmente su código de barras aquí..."
        aria-label="Código de barras"
        value={typed}
        onChange={(event) => setTyped(event.target.value)}
      />
      {result.state === 'loading' && <SpinnerBox />}
      {result.state === 'failed' && <MessageAlert />}
      {result.state === 'none' && <MessageAlert variant="warning" message="No se encontró ningún producto con este código de barras." />}
      {result.state === 'several' && (
        <div className="grid gap-2">
          <p className="text-sm">Hay más de un producto para este código de barras. Por favor seleccione uno.</p>
          {result.records.map((record) => (
            <div key={record.id} className="flex items-center justify-between rounded-md border border-slate-200 p-2 text-sm dark:border-slate-800">
              <span>
                {lineTitle(record.products_variant?.product.title ?? record.rel_product?.title ?? '', record.products_variant?.combinationString)}
              </span>
              <Button
                size="sm"
                onClick={() => {
                  addRecord(record, warehouseId);
                  setResult({ state: 'idle' });
                  setTyped('');
                }}
              >
                Agregar
              </Button>
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
