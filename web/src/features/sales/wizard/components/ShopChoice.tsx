// "Seleccionar local": the user's shops and the chosen shop's cash desk, with
// the link to the quick cash-desk panel.

import { shopAddressText } from '@/services/catalog/warehouses';
import { Store } from 'lucide-react';
import { useState } from 'react';
import { cashDeskPanelStore } from '@/lib/stores/cash-desk-panel';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { SpinnerBox } from '@/ui/feedback';
import { InputField } from '@/ui/input';
import { Popover, PopoverContent, PopoverTrigger } from '@/ui/popover';
import { cashDeskNotice } from '../logic/cash-desk-state';
import { useOpenCashDesk } from '@/services/treasury/use-open-cash-desk';
import { useSaleShops } from '../hooks/use-wizard-reads';
import { useWizardOrder } from '../hooks/wizard-order';
import { holdsText } from '@/lib/format/text';

type Shop = { id: string; name: string; address?: string };

function ShopSearch({ shops, chosen, onChoose }: { shops: Shop[]; chosen?: Shop; onChoose: (id: string) => void }) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState('');
  const matches = shops.filter((shop) => holdsText(shop.name, text));
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button variant="outline" role="combobox" aria-expanded={open} className="w-full max-w-md justify-start gap-2">
          <Store className="h-4 w-4" />
          {chosen ? chosen.name : 'Selecciona un local...'}
        </Button>
      </PopoverTrigger>
      <PopoverContent className="w-80 p-2">
        <InputField autoFocus placeholder="Buscar local..." value={text} onChange={(event) => setText(event.target.value)} />
        <ul className="mt-2 max-h-60 overflow-auto">
          {matches.length === 0 && <li className="px-2 py-3 text-center text-sm text-slate-500">No se encontraron locales...</li>}
          {matches.map((shop) => (
            <li key={shop.id}>
              <button
                type="button"
                className="w-full rounded px-2 py-2 text-left text-sm hover:bg-slate-100 dark:hover:bg-slate-800"
                onClick={() => {
                  onChoose(shop.id);
                  setOpen(false);
                }}
              >
                {shop.name}
                {shopAddressText(shop.address) && <span className="block text-xs text-slate-500">{shopAddressText(shop.address)}</span>}
              </button>
            </li>
          ))}
        </ul>
      </PopoverContent>
    </Popover>
  );
}

function CashDeskState({ warehouseId }: { warehouseId: string }) {
  const desk = useOpenCashDesk(warehouseId);
  if (desk.loading) return <SpinnerBox />;
  if (desk.found === undefined) return null;
  const notice = cashDeskNotice(desk.desk?.openedAt, desk.found);
  if (!notice) return <p className="text-sm text-emerald-700 dark:text-emerald-400">La caja de este local está abierta.</p>;
  return (
    <div className={`flex flex-wrap items-center gap-2 rounded-md border px-3 py-2 text-sm ${desk.found ? 'border-amber-300 bg-amber-50 text-amber-900' : 'border-red-300 bg-red-50 text-red-900'}`}>
      <span>{notice.text}</span>
      <Button variant="link" size="sm" className="h-auto p-0" onClick={() => cashDeskPanelStore.getState().openPanel()}>
        {notice.action}
      </Button>
    </div>
  );
}

export function ShopChoice() {
  const { shops, loading, failed, retry, retrying } = useSaleShops();
  const warehouseId = useWizardOrder((order) => order.warehouseId);
  const setWarehouse = useWizardOrder((order) => order.setWarehouse);
  const chosen = shops.find((shop) => shop.id === warehouseId);
  return (
    <section className="grid gap-3">
      <div>
        <h2 className="text-base font-semibold">Seleccionar local</h2>
        <p className="text-sm text-slate-500">Este es el local desde donde se realizará la venta</p>
      </div>
      {loading ? (
        <SpinnerBox />
      ) : failed ? (
        <MessageAlert title="Error al cargar locales" message="Hubo un error al cargar los locales" onRetry={retry} retrying={retrying} />
      ) : shops.length === 1 ? (
        <div className="flex items-center gap-3 rounded-md border border-slate-200 p-3 dark:border-slate-800">
          <Store className="h-5 w-5 text-slate-500" />
          <div>
            <p className="font-medium">{shops[0]!.name}</p>
            <p className="text-xs text-slate-500">Solo hay un local disponible</p>
            <p className="text-xs text-slate-500">No hay más locales disponibles para seleccionar</p>
          </div>
        </div>
      ) : (
        <ShopSearch shops={shops} chosen={chosen} onChoose={setWarehouse} />
      )}
      {warehouseId && <CashDeskState warehouseId={warehouseId} />}
    </section>
  );
}
