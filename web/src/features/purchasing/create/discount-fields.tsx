// Pieces the purchase dialogs share: a rate typed with a decimal point or
// comma, a new discount's name and rate, and the supplier's own discounts.

import { useState } from 'react';
import { whereBoth } from '@/services/graphql/query-params';
import { useSuppliers, type SupplierDiscount } from '@/services/catalog/catalog-lists';
import { readDiscountRate } from '@/domain/purchasing/rates';
import { MessageAlert } from '@/ui/alert';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { cn } from '@/ui/cn';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';

/** Only digits, a point and a comma get into a rate box. */
export const rateCharacters = /^[\d.,]*$/;

export function RateInput({ label, placeholder, value, onChange, error }: { label: string; placeholder: string; value: string; onChange: (text: string) => void; error?: string }) {
  return (
    <Input
      label={label}
      squared
      inputMode="decimal"
      endAdornment="%"
      placeholder={placeholder}
      aria-label={label}
      value={value}
      onChange={(event) => rateCharacters.test(event.target.value) && onChange(event.target.value)}
      errors={error ? [error] : []}
    />
  );
}

export type NewDiscountText = { name: string; rate: string };
export const emptyDiscountText: NewDiscountText = { name: '', rate: '' };

/** The typed discount, or why it can't be taken; the rate's complaint waits until something is typed. */
export function readNewDiscount(text: NewDiscountText): { name: string; rate: number } | { rateError?: string } {
  const reading = readDiscountRate(text.rate);
  if (reading.error !== undefined) return { rateError: text.rate.trim() ? reading.error : undefined };
  if (!text.name.trim()) return {};
  return { name: text.name.trim(), rate: reading.rate };
}

export function NewDiscountFields({ value, onChange, namePlaceholder = 'Nombre del descuento...', rateLabel = 'Porcentaje', ratePlaceholder = 'Ej: 10.5 o 10,5' }: {
  value: NewDiscountText;
  onChange: (value: NewDiscountText) => void;
  namePlaceholder?: string;
  rateLabel?: string;
  ratePlaceholder?: string;
}) {
  const reading = readNewDiscount(value);
  return (
    <div className="grid gap-3 sm:grid-cols-2">
      <Input label="Nombre" squared aria-label="Nombre" placeholder={namePlaceholder} value={value.name} onChange={(event) => onChange({ ...value, name: event.target.value })} />
      <RateInput label={rateLabel} placeholder={ratePlaceholder} value={value.rate} onChange={(rate) => onChange({ ...value, rate })} error={'rateError' in reading ? reading.rateError : undefined} />
    </div>
  );
}

/** The chosen supplier's discounts ("Descuentos del proveedor"). */
export function useSupplierDiscounts(supplierId: string | undefined, enabled: boolean) {
  const list = useSuppliers({
    operators: whereBoth('id', '_eq', '$id', supplierId ?? ''),
    extraKey: ['purchase-supplier-discounts', supplierId],
    hasPagination: false,
    enabled: enabled && Boolean(supplierId),
  });
  return { discounts: list.items[0]?.supplier_discounts ?? [], loading: list.query.isLoading, failed: list.query.isError };
}

export function SupplierDiscountList({ discounts, loading, failed, chosenId, onChoose }: { discounts: SupplierDiscount[]; loading: boolean; failed: boolean; chosenId: string | null; onChoose: (discount: SupplierDiscount) => void }) {
  if (loading) return <SpinnerBox />;
  if (failed) return <MessageAlert message="Ocurrió un error al cargar los descuentos del proveedor." />;
  if (discounts.length === 0) return <p className="text-sm text-slate-500">Este proveedor no tiene descuentos...</p>;
  return (
    <div role="radiogroup" aria-label="Descuentos del proveedor" className="grid gap-2">
      <span className="text-sm font-medium">Descuentos del proveedor</span>
      {discounts.map((discount) => (
        <label key={discount.id} className={cn('flex cursor-pointer items-center gap-2 rounded-md border px-3 py-2 text-sm', chosenId === discount.id ? 'border-sky-500 bg-sky-50 dark:bg-sky-950' : 'border-slate-200 dark:border-slate-800')}>
          <input type="radio" name="supplier-discount" checked={chosenId === discount.id} onChange={() => onChoose(discount)} />
          {discount.name} ({discount.rate}%)
        </label>
      ))}
    </div>
  );
}

export type PickedDiscount = { supplierDiscountId: string | null; discountName: string; discountRate: number };

/**
 * A discount taken from the supplier's (the first one until another is
 * chosen) or typed as a new one: what the due-date and refund dialogs share.
 */
export function useDiscountSource(supplierId: string | undefined, open: boolean) {
  const supplier = useSupplierDiscounts(supplierId, open);
  const [tab, setTab] = useState<'supplier' | 'new'>('supplier');
  const [chosenId, setChosenId] = useState<string | null>(null);
  const [text, setText] = useState<NewDiscountText>(emptyDiscountText);
  const chosen = supplier.discounts.find((discount) => discount.id === chosenId) ?? supplier.discounts[0];
  const reading = readNewDiscount(text);
  const picked: PickedDiscount | null =
    tab === 'supplier'
      ? chosen
        ? { supplierDiscountId: chosen.id, discountName: chosen.name, discountRate: Number(chosen.rate) }
        : null
      : 'rate' in reading
        ? { supplierDiscountId: null, discountName: reading.name, discountRate: reading.rate }
        : null;
  const reset = () => {
    setTab('supplier');
    setChosenId(null);
    setText(emptyDiscountText);
  };
  return { supplier, tab, setTab, chosenId: chosen?.id ?? null, setChosenId, text, setText, picked, reset };
}

export function DiscountSourceTabs({ source, namePlaceholder, ratePlaceholder }: { source: ReturnType<typeof useDiscountSource>; namePlaceholder?: string; ratePlaceholder?: string }) {
  return (
    <Tabs value={source.tab} onValueChange={(value) => source.setTab(value as 'supplier' | 'new')}>
      <TabsList>
        <TabsTrigger value="supplier">Descuento del proveedor</TabsTrigger>
        <TabsTrigger value="new">Nuevo descuento</TabsTrigger>
      </TabsList>
      <TabsContent value="supplier" className="pt-3">
        <SupplierDiscountList {...source.supplier} chosenId={source.chosenId} onChoose={(discount) => source.setChosenId(discount.id)} />
      </TabsContent>
      <TabsContent value="new" className="pt-3">
        <NewDiscountFields value={source.text} onChange={source.setText} namePlaceholder={namePlaceholder} ratePlaceholder={ratePlaceholder} />
      </TabsContent>
    </Tabs>
  );
}
