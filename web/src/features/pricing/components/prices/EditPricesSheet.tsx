// "Editar precios y costos": every supplier price of one variant, edited in
// the page's edit store and sent together. An HTTP failure keeps the sheet
// and what was typed; the accepted change shows at once in the list and its
// prices stay "Procesando…" until the back office confirms it.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import type { Price } from '@/domain/pricing/price';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { isBigSupplier, useBigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';
import { useModifyPrices, type ModifyPricesVariables } from '@/services/pricing/price-writes';
import { useUser } from '@/services/session/auth-store';
import { Button, LoadingButton } from '@/ui/button';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { Checkbox } from '@/ui/fields';
import { Sheet } from '@/ui/sheet';
import { variantLabel } from '@/services/catalog/catalog-text';
import { pageWithSentPrices, priceRow } from '../../logic/price-row';
import { editRefusal } from '../../logic/sheet-checks';
import { useEditPricesStore } from '../../stores/edit-prices-store';
import { PriceEntryEditor } from './PriceEntryEditor';

export function SyncToB2BCheckbox({ checked, onChange, note }: { checked: boolean; onChange: (checked: boolean) => void; note: string }) {
  return (
    <label className="flex items-start gap-2 text-sm">
      <Checkbox checked={checked} onCheckedChange={(value) => onChange(value === true)} aria-label="Aplicar también a productos publicados en B2B" />
      <span>
        Aplicar también a productos publicados en B2B
        <span className="block text-xs text-slate-500">{note}</span>
      </span>
    </label>
  );
}

function useSendPrices() {
  const queryClient = useQueryClient();
  return useModifyPrices({
    snapshotPreviousData: () => queryClient.getQueriesData({ queryKey: [queryKeys.products] }),
    applyOptimisticUpdate: ({ rows }: ModifyPricesVariables) => {
      queryClient.setQueriesData({ queryKey: [queryKeys.products] }, (page: unknown) => pageWithSentPrices(page, rows));
    },
  });
}

export function EditPricesSheet() {
  const product = useEditPricesStore((state) => state.product);
  const prices = useEditPricesStore((state) => state.prices);
  const oldPrices = useEditPricesStore((state) => state.oldPrices);
  const setEditPrices = useEditPricesStore((state) => state.setEditPrices);
  const reset = useEditPricesStore((state) => state.resetEditPrices);
  const user = useUser();
  const status = useBigSupplierStatus();
  const bigSupplier = isBigSupplier(status.data);
  const [syncToB2B, setSyncToB2B] = useState(true);
  const [tried, setTried] = useState(false);
  const [sending, setSending] = useState(false);
  const mutation = useSendPrices();
  const refusal = editRefusal(prices);

  const close = () => {
    setTried(false);
    reset();
  };
  const send = useSingleFlight(async () => {
    setTried(true);
    if (refusal || !user || prices.length === 0) return;
    setSending(true);
    try {
      await mutation.mutateAsync({
        rows: prices.map((price) => priceRow(price, user.id)),
        sent: prices.map((price) => ({ id: price.id, productId: price.productId, supplierId: price.supplierId })),
        syncToB2B: bigSupplier ? syncToB2B : undefined,
      });
      close();
    } catch {
      // The toast told the failure; the sheet keeps what was typed.
    } finally {
      setSending(false);
    }
  });
  const change = (next: Price) => setEditPrices(prices.map((price) => (price.id === next.id ? next : price)));

  return (
    <Sheet open={product !== null} onOpenChange={(open) => !open && close()} side="right" title="Editar precios y costos" className="w-full max-w-2xl">
      <div className="flex h-full flex-col">
        <header className="border-b border-slate-200 p-5 pr-10 dark:border-slate-800">
          <h2 className="text-lg font-semibold">Editar precios y costos</h2>
          {product && (
            <p className="text-sm text-slate-600 dark:text-slate-400">
              Estás modificando el producto: {product.title} - {variantLabel(product.combination)}
            </p>
          )}
        </header>
        <div className="flex-1 overflow-y-auto p-5">
          <Accordion type="multiple" defaultValue={prices.map((price) => price.id)} className="grid gap-2">
            {prices.map((price) => (
              <AccordionItem key={price.id} value={price.id} data-testid={`price-entry-${price.id}`} className="rounded-lg border border-slate-200 px-4 dark:border-slate-800">
                <AccordionTrigger>Proveedor: {price.rel_supplier?.name ?? ''}</AccordionTrigger>
                <AccordionContent>
                  <PriceEntryEditor price={price} original={oldPrices.find((old) => old.id === price.id)} onChange={change} />
                </AccordionContent>
              </AccordionItem>
            ))}
          </Accordion>
        </div>
        <footer className="grid gap-3 border-t border-slate-200 p-5 dark:border-slate-800">
          {bigSupplier && <SyncToB2BCheckbox checked={syncToB2B} onChange={setSyncToB2B} note="Los compradores conectados serán notificados del cambio de precio." />}
          {tried && refusal && (
            <p className="text-sm text-red-700" role="alert">
              {refusal}
            </p>
          )}
          <div className="flex justify-end gap-2">
            <Button variant="outline" onClick={close}>
              Cancelar
            </Button>
            <LoadingButton loading={sending} disabled={sending} onClick={() => void send()}>
              Editar precios
            </LoadingButton>
          </div>
        </footer>
      </div>
    </Sheet>
  );
}
