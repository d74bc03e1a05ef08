// The barcode field of the counter. A code comes from a scanner (keys typed
// fast anywhere on the screen, ended by Enter) or is typed into the field;
// one product is added at once, several or a loose one ask first.

import { Barcode, Package } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { useBarcodeListener } from '@/lib/hooks/use-barcode-listener';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { looseAvailable } from '@/domain/sales/loose-line';
import { looseForSale, useBarcodeLookup, type BarcodeRecord } from '@/services/sales/variant-reads';
import { Button } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import { Input } from '@/ui/input';
import { LooseProductCard } from '@/features/sales/cards/LooseProductCard';
import { useToast } from '@/ui/toast/use-toast';
import { recordDisplay, type useCounterActions } from '../hooks/use-counter-actions';
import type { QuickSaleTab } from '../logic/quick-sale-tab';
import { imageSource } from '@/lib/files/image-source';

const notFoundToast = { title: 'Error', description: 'No se encontró ningún producto con este código de barras.', variant: 'destructive', duration: 5000 } as const;
const lookupFailedToast = { title: 'Error', description: 'No se pudo buscar el código de barras. Por favor, intente nuevamente.', variant: 'destructive', duration: 5000 } as const;

const recordName = (record: BarcodeRecord) => {
  const display = recordDisplay(record);
  return display.variantLabel ? `${display.title} - ${display.variantLabel}` : display.title;
};

export function BarcodeEntry({ tab, warehouseId, actions, listening }: { tab: QuickSaleTab; warehouseId: string; actions: ReturnType<typeof useCounterActions>; listening: boolean }) {
  const { toast } = useToast();
  const lookup = useBarcodeLookup();
  const field = useDebouncedSearch();
  const input = useRef<HTMLInputElement>(null);
  const [choices, setChoices] = useState<BarcodeRecord[]>([]);
  const [looseRecord, setLooseRecord] = useState<BarcodeRecord | null>(null);
  const looseLines = tab.order((state) => state.looseOrderItems);

  const clearField = () => {
    field.handleInputChange('');
    input.current?.focus();
  };

  /** Looks the code up and acts on it; answers whether the code found something. */
  const handleCode = async (code: string): Promise<boolean> => {
    let records: BarcodeRecord[];
    try {
      records = await lookup(code);
    } catch {
      toast(lookupFailedToast);
      return false;
    }
    if (records.length === 0) {
      toast(notFoundToast);
      return false;
    }
    if (records.length > 1) setChoices(records);
    else if (records[0].type === 'loose') setLooseRecord(records[0]);
    else actions.addScanned(records[0]);
    return true;
  };

  // A scan also typed its keys into the field when it had the focus: the
  // field lets go of them at once, so the code is not looked up twice.
  const fromScanner = (code: string) => {
    clearField();
    void handleCode(code);
  };
  // A code typed by hand stays in the field until it finds something, so a typo can be mended.
  const fromField = async (code: string) => {
    if (await handleCode(code)) clearField();
  };

  const dialogOpen = choices.length > 0 || looseRecord !== null;
  useBarcodeListener(fromScanner, { enabled: listening && !dialogOpen });

  // A code typed by hand is looked up once typing pauses.
  const typed = field.debouncedValue.trim();
  useEffect(() => {
    if (typed) void fromField(typed);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [typed]);

  const loose = looseRecord?.rel_loose ? looseForSale(looseRecord.rel_loose, looseRecord.products_variant?.combinationString ?? '') : undefined;

  return (
    <div className="grid gap-1">
      <Input
        ref={input}
        autoFocus
        aria-label="Código de barras"
        icon={<Barcode className="h-4 w-4" />}
        placeholder="Escriba manuelmente su código de barras aquí..."
        value={field.inputValue}
        onChange={field.handleInputChange}
        onClear={field.inputValue ? () => field.handleInputChange('') : undefined}
        helperText="Puede comenzar a escanear un producto y se mostrará automáticamente. Si no lo encuentra, puede colocar el código de barras manualmente."
      />
      <Modal open={choices.length > 0} onOpenChange={(open) => !open && setChoices([])} title="Seleccione un producto" subtitle="Este código tiene más de un producto asociado. Seleccione uno para agregarlo a la orden.">
        <ul className="grid w-[min(30rem,85vw)] gap-2">
          {choices.map((record) => {
            const display = recordDisplay(record);
            return (
              <li key={record.id} className="flex items-center gap-3 rounded-md border border-slate-200 p-2 dark:border-slate-800">
                {display.image ? <img src={imageSource(display.image)} alt="" className="h-10 w-10 rounded object-cover" /> : <span className="flex h-10 w-10 items-center justify-center rounded bg-slate-100 text-slate-400"><Package className="h-5 w-5" /></span>}
                <span className="flex-1 text-sm">{recordName(record)}</span>
                <Button
                  type="button"
                  size="sm"
                  onClick={() => {
                    setChoices([]);
                    actions.addScanned(record);
                    input.current?.focus();
                  }}
                >
                  Agregar
                </Button>
              </li>
            );
          })}
        </ul>
      </Modal>
      <Modal open={looseRecord !== null} onOpenChange={(open) => !open && setLooseRecord(null)} title="Seleccione un producto suelto" subtitle="Este código pertenece a un producto suelto, por lo que debe elegir la cantidad y/o el precio del mismo antes de agregarlo.">
        <div className="w-[min(30rem,85vw)]">
          {loose && looseRecord && (
            <LooseProductCard
              product={loose}
              title={recordDisplay(looseRecord).title}
              available={looseAvailable(loose, looseLines)}
              warehouseId={warehouseId}
              onAdd={(line) => {
                actions.addLoose(line, { title: recordDisplay(looseRecord).title, unitType: line.unitType });
                setLooseRecord(null);
              }}
            />
          )}
        </div>
      </Modal>
    </div>
  );
}
