// "Editar producto suelto": quantity and price move together over the
// reference quantity of the line's prices; either may be rounded by hand.

import { useState } from 'react';
import { convertQuantity } from '@/domain/sales/units';
import { formatMoney, parseApiAmount, parseMoney } from '@/lib/format/money';
import type { SalesOrder, SalesOrderLooseItem } from '@/services/sales/sales-order';
import { Input } from '@/ui/input';
import { Switch } from '@/ui/switch';
import { editPaths, looseItemBody } from '../edit-requests';
import { looseDraft } from '../line-drafts';
import { editedLooseLine, looseFiguresForPrice, looseFiguresForQuantity, type LooseFigures } from '../loose-line-edit';
import { useOrderEdit } from '../use-order-edit';
import { lineEditTexts } from './CountedLineEdit';
import { EditDialog } from './EditDialog';

const typedNumber = (text: string) => (text.trim() === '' ? null : parseMoney(text));
/** A quantity takes either mark as its decimal one: money's reader takes "1.5" for 15. */
const quantityOf = (text: string) => Number(text.trim().replace(',', '.'));
const typedQuantity = (text: string) => (text.trim() === '' ? null : quantityOf(text));

export function LooseLineEdit({ order, line }: { order: SalesOrder; line: SalesOrderLooseItem }) {
  const draft = looseDraft(line);
  const loose = line.rel_loose as { availableStock?: unknown; stockType?: string } | null | undefined;
  const stock = loose?.availableStock === undefined ? Number.POSITIVE_INFINITY : (convertQuantity(parseApiAmount(loose.availableStock), loose.stockType ?? draft.stockType, draft.unitType) ?? 0);
  const [open, setOpen] = useState(false);
  const [figures, setFigures] = useState<LooseFigures>(() => looseFiguresForQuantity(draft, draft.quantity, Number.POSITIVE_INFINITY));
  const [quantityText, setQuantityText] = useState('');
  const [priceText, setPriceText] = useState('');
  const [roundQuantity, setRoundQuantity] = useState<string | undefined>();
  const [roundPrice, setRoundPrice] = useState<string | undefined>();
  const { send, isPending } = useOrderEdit(lineEditTexts);
  const title = line.rel_loose?.product?.title ?? 'Producto suelto';
  const replacements = { quantity: roundQuantity === undefined ? null : typedQuantity(roundQuantity), price: roundPrice === undefined ? null : typedNumber(roundPrice) };
  const edited = editedLooseLine(draft, figures, replacements);
  const openWith = (next: boolean) => {
    if (next) {
      const fresh = looseFiguresForQuantity(draft, draft.quantity, Math.max(stock, draft.quantity));
      setFigures(fresh);
      setQuantityText(String(fresh.quantity));
      setPriceText(String(Math.round(fresh.price * 100) / 100).replace('.', ','));
      setRoundQuantity(undefined);
      setRoundPrice(undefined);
    }
    setOpen(next);
  };
  const typeQuantity = (text: string) => {
    setQuantityText(text);
    const next = looseFiguresForQuantity(draft, quantityOf(text), stock);
    setFigures(next);
    setPriceText(String(Math.round(next.price * 100) / 100).replace('.', ','));
  };
  const typePrice = (text: string) => {
    setPriceText(text);
    const next = looseFiguresForPrice(draft, parseMoney(text), stock);
    if (!next) return;
    setFigures(next);
    setQuantityText(String(Math.round(next.quantity * 1000) / 1000));
  };
  const emptyRound = roundQuantity?.trim() === '' || roundPrice?.trim() === '';
  return (
    <EditDialog
      order={order}
      open={open}
      onOpenChange={openWith}
      label={`Editar ${title}`}
      title="Editar producto suelto"
      pending={isPending}
      blocked={!(edited.quantity > 0) || emptyRound}
      onConfirm={async () => {
        await send({ method: 'PUT', path: editPaths.looseItem(order.id, line.id), body: { item: looseItemBody(edited) } });
        setOpen(false);
      }}
    >
      <p className="font-medium">{title}</p>
      <p className="flex justify-between">
        <span className="text-slate-500">Proveedor: </span>
        <span>{line.rel_loose?.supplier?.name ?? line.supplierId ?? 'Sin proveedor'}</span>
      </p>
      <p className="flex justify-between">
        <span className="text-slate-500">Stock disponible: </span>
        <span>{Number.isFinite(stock) ? `${Math.round(stock * 1000) / 1000}${draft.unitType}` : '---'}</span>
      </p>
      <p className="flex justify-between">
        <span className="text-slate-500">Precio base: </span>
        <span>
          {formatMoney(draft.unitPrice)} cada {draft.baseUnitValue}
          {draft.unitType}
        </span>
      </p>
      <div className="grid grid-cols-2 gap-3">
        <Input label="Cantidad" inputMode="decimal" value={quantityText} onChange={(event) => typeQuantity(event.target.value)} endAdornment={draft.unitType} />
        <Input label="Precio" inputMode="decimal" kind="currency" value={priceText} onChange={(event) => typePrice(event.target.value)} disabled={draft.unitPrice <= 0} />
      </div>
      <label className="flex items-center gap-2">
        <Switch checked={roundQuantity !== undefined} onCheckedChange={(on) => setRoundQuantity(on ? '' : undefined)} aria-label="Redondear cantidad" />
        Redondear cantidad
      </label>
      {roundQuantity !== undefined && <Input label="Nueva cantidad" inputMode="decimal" value={roundQuantity} onChange={(event) => setRoundQuantity(event.target.value)} />}
      <label className="flex items-center gap-2">
        <Switch checked={roundPrice !== undefined} onCheckedChange={(on) => setRoundPrice(on ? '' : undefined)} aria-label="Redondear precio" />
        Redondear precio
      </label>
      {roundPrice !== undefined && <Input label="Nuevo precio" inputMode="decimal" kind="currency" value={roundPrice} onChange={(event) => setRoundPrice(event.target.value)} />}
      <p className="flex justify-between text-base">
        <span className="font-medium">Precio final:</span>
        <span className="font-semibold">{formatMoney(edited.finalPrice)}</span>
      </p>
    </EditDialog>
  );
}
