// The sheet "Editar inventario" over the selected inventories: the whole
// selection edited at once (on each priority-1 supplier entry) or entry by
// entry, then one bulk save.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { editEntryStock, editMinimum, editWholeStock, readQuantity, stockFormula, stockSentence, type StockMode } from '@/domain/inventory/stock-edit';
import type { InventoryRecord } from '@/services/inventory/inventory-reads';
import { Alert, AlertDescription } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Sheet } from '@/ui/sheet';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { sentenceWithStoreText } from '@/lib/errors/error-text';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';
import { useSaveInventory } from '../hooks/use-save-inventory';
import { useEditInventoryStore } from '../logic/edit-inventory-store';
import { StockModeField } from './StockModeField';
import { formatNumber } from '@/lib/format/numbers';
import { destinations } from '@/lib/destinations';

type Typed = { mode: StockMode; text: string };
const blank: Typed = { mode: 'add', text: '' };

export type SheetLabels = Record<string, { title: string; variant: string }>;

export function EditInventorySheet({ open, onOpenChange, warehouseId, labels }: { open: boolean; onOpenChange: (open: boolean) => void; warehouseId: string; labels: SheetLabels }) {
  const navigate = useNavigate();
  const store = useEditInventoryStore();
  const save = useSaveInventory(warehouseId);
  const [stock, setStock] = useState<Typed>(blank);
  const [minimum, setMinimum] = useState<Typed>(blank);
  const [entries, setEntries] = useState<Record<string, Typed>>({});
  const [refusal, setRefusal] = useState<string>();

  const originalMinimums = new Map(store.oldInventory.map((inventory) => [inventory.id, inventory.minStockValue]));

  // Every change of the whole edit starts again from the inventories as selected.
  const applyWhole = (nextStock: Typed, nextMinimum: Typed) => {
    const whole = editWholeStock(store.oldInventory, nextStock.mode, readQuantity(nextStock.text));
    setRefusal(whole.refusal);
    setEntries({});
    store.setInventory(editMinimum(whole.inventories, originalMinimums, nextMinimum.mode, readQuantity(nextMinimum.text)));
  };

  const applyEntry = (inventoryId: string, entryId: string, typed: Typed) => {
    setEntries((current) => ({ ...current, [entryId]: typed }));
    const current = useEditInventoryStore.getState().inventory;
    const target = current.find((inventory) => inventory.id === inventoryId);
    if (!target) return;
    const result = editEntryStock(target, entryId, typed.mode, readQuantity(typed.text));
    setRefusal(result.refusal);
    if (!result.refusal) store.setInventory(current.map((inventory) => (inventory.id === inventoryId ? (result.inventory as InventoryRecord) : inventory)));
  };

  const close = (next: boolean) => {
    if (next) return;
    if (store.isLoading) return;
    setStock(blank);
    setMinimum(blank);
    setEntries({});
    setRefusal(undefined);
    onOpenChange(false);
  };

  const stockValue = readQuantity(stock.text);
  const minimumValue = readQuantity(minimum.text);
  const typedWrong = (stock.text.trim() !== '' && stockValue === undefined) || (minimum.text.trim() !== '' && minimumValue === undefined) || Object.values(entries).some((entry) => entry.text.trim() !== '' && readQuantity(entry.text) === undefined);

  return (
    <Sheet open={open} onOpenChange={close} side="right" title="Editar inventario" className="w-full max-w-xl">
      <div className="flex h-full flex-col gap-4 overflow-y-auto p-6" data-testid="edit-inventory-sheet">
        <div>
          <h2 className="text-xl font-semibold">Editar inventario</h2>
          <p className="text-sm text-slate-500">Realiza cambios en el inventario de tu local. Puedes modificar todo el inventario seleccionado o hacer cambios individuales para cada producto y proveedor por separado.</p>
        </div>
        {store.success ? (
          <SuccessFace message="Los cambios se guardaron correctamente.">
            <Button
              onClick={() => {
                store.cleanEditInventory();
                close(false);
                navigate(destinations.inventario.href());
              }}
            >
              Cerrar
            </Button>
          </SuccessFace>
        ) : store.error.show ? (
          <ErrorFace message={sentenceWithStoreText('Ocurrió un error al guardar los cambios.', store.error.message)} onRetry={() => store.cleanErrors()} />
        ) : (
          <>
            <Tabs defaultValue="all" className="grid gap-4">
              <TabsList>
                <TabsTrigger value="all">Modificar todo</TabsTrigger>
                <TabsTrigger value="each">Modificar individualmente</TabsTrigger>
              </TabsList>
              <TabsContent value="all" className="grid gap-5">
                <Alert variant="info">
                  <AlertDescription>
                    Al modificar todo lo seleccionado, los valores serán asignados al <strong>proveedor con mayor prioridad</strong>. Para editar los valores por proveedor, modifique individualmente.
                  </AlertDescription>
                </Alert>
                <section className="grid gap-2">
                  <h3 className="font-medium">Stock:</h3>
                  <StockModeField
                    id="whole-stock"
                    mode={stock.mode}
                    value={stock.text}
                    placeholder="Modifica el stock"
                    prefix={stock.mode === 'add' ? 'Stock +' : 'Stock -'}
                    onMode={(mode) => {
                      const next = { ...stock, mode };
                      setStock(next);
                      applyWhole(next, minimum);
                    }}
                    onValue={(text) => {
                      const next = { ...stock, text };
                      setStock(next);
                      applyWhole(next, minimum);
                    }}
                  />
                  {stockValue !== undefined && (
                    <p className="text-sm text-slate-600">
                      {stockFormula(stock.mode, stockValue)}. {stockSentence(stock.mode, stockValue)}
                    </p>
                  )}
                </section>
                <section className="grid gap-2">
                  <h3 className="font-medium">Stock mínimo:</h3>
                  <StockModeField
                    id="whole-minimum"
                    mode={minimum.mode}
                    value={minimum.text}
                    placeholder="Modifica el stock mínimo"
                    prefix={minimum.mode === 'add' ? 'Stock mínimo +' : 'Stock mínimo -'}
                    onMode={(mode) => {
                      const next = { ...minimum, mode };
                      setMinimum(next);
                      applyWhole(stock, next);
                    }}
                    onValue={(text) => {
                      const next = { ...minimum, text };
                      setMinimum(next);
                      applyWhole(stock, next);
                    }}
                  />
                  {minimumValue !== undefined && (
                    <p className="text-sm text-slate-600">
                      {stockFormula(minimum.mode, minimumValue)}. {stockSentence(minimum.mode, minimumValue, true)}
                    </p>
                  )}
                </section>
              </TabsContent>
              <TabsContent value="each" className="grid gap-4">
                <Alert variant="info">
                  <AlertDescription>Si has realizado modificaciones en "Modificar todo", las mismas se verán reflejadas en cada uno de los proveedores con mayor prioridad aquí abajo.</AlertDescription>
                </Alert>
                {store.inventory.map((inventory) => (
                  <div key={inventory.id} className="grid gap-2 rounded-md border border-slate-200 p-3 dark:border-slate-700" data-testid={`edit-${inventory.id}`}>
                    <p className="font-medium">
                      {labels[inventory.id]?.title} <span className="text-slate-500">({labels[inventory.id]?.variant})</span>
                    </p>
                    <p className="text-xs font-medium text-slate-500">Proveedores:</p>
                    {inventory.inventory_suppliers.map((entry) => (
                      <div key={entry.id} className="grid gap-2 rounded-md bg-slate-50 p-3 dark:bg-slate-800">
                        <p className="text-sm font-medium">{entry.name}</p>
                        <p className="text-xs text-slate-600">
                          Stock actual: {formatNumber(entry.stock)} · Stock disponible: {formatNumber(entry.availableStock)} · Stock reservado: {formatNumber(entry.reservedStock)}
                        </p>
                        <StockModeField
                          id={`entry-${entry.id}`}
                          mode={(entries[entry.id] ?? blank).mode}
                          value={(entries[entry.id] ?? blank).text}
                          placeholder="Modifica el stock"
                          onMode={(mode) => applyEntry(inventory.id, entry.id, { ...(entries[entry.id] ?? blank), mode })}
                          onValue={(text) => applyEntry(inventory.id, entry.id, { ...(entries[entry.id] ?? blank), text })}
                        />
                      </div>
                    ))}
                  </div>
                ))}
              </TabsContent>
            </Tabs>
            {typedWrong && <p className="text-sm text-red-600">Ingrese un número entero mayor o igual a 0.</p>}
            {refusal && (
              <Alert variant="destructive">
                <AlertDescription>{refusal}</AlertDescription>
              </Alert>
            )}
            <div className="mt-auto flex justify-end gap-2">
              <Button
                variant="outline"
                disabled={store.isLoading}
                onClick={() => {
                  store.cleanEditInventory();
                  close(false);
                }}
              >
                Cancelar
              </Button>
              <LoadingButton loading={store.isLoading} disabled={Boolean(refusal) || typedWrong || store.inventory.length === 0} onClick={() => void save()}>
                Guardar cambios
              </LoadingButton>
            </div>
          </>
        )}
      </div>
    </Sheet>
  );
}
