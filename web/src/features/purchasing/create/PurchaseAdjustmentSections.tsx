// The sections that change what the purchase costs: the invoice's discounts,
// its taxes, the due dates with their early-payment discount and the
// end-of-period refunds. Each one edits the form; the amounts shown are the
// figures worked from it.

import { Trash2 } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { formatDay } from '@/lib/format/dates';
import { formatMoney } from '@/lib/format/money';
import { percentText } from '@/lib/format/percent';
import { addInvoiceDiscount, invoiceDiscounts, removeInvoiceDiscount, type PurchaseFigures } from '@/domain/purchasing/purchase-figures';
import { percentOfCents } from '@/domain/purchasing/rates';
import { toCents } from '@/lib/format/money';
import { Button } from '@/ui/button';
import { Checkbox } from '@/ui/fields';
import { FormSection } from '@/ui/FormSection';
import { toast } from '@/lib/toast/toast-queue';
import { AddDueDateDialog } from './DueDateDialog';
import { AddExtraDiscountDialog, ExtraAmountDialog } from './ExtraDiscountDialogs';
import { AddInvoiceDiscountDialog, AddItemsToDiscountDialog } from './InvoiceDiscountDialogs';
import { itemTitle } from './item-text';
import { toggledTax, withCustomTax, type PurchaseForm } from './purchase-form';
import { AddTaxDialog } from './TaxDialog';

let lastLocalId = 0;
/** An id for an entry that lives only on this screen. */
const localId = (prefix: string) => `${prefix}-${Date.now().toString(36)}-${++lastLocalId}`;

type SectionProps = { form: PurchaseForm; figures: PurchaseFigures; onChange: (form: PurchaseForm) => void };

function RemoveButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <Button type="button" size="icon" variant="ghost" aria-label={label} onClick={onClick}>
      <Trash2 className="h-4 w-4" aria-hidden />
    </Button>
  );
}

function NeedsItems({ form, text, children }: { form: PurchaseForm; text: string; children: ReactNode }) {
  return form.items.length === 0 ? <p className="text-sm text-slate-500">{text}</p> : <>{children}</>;
}

export function InvoiceDiscountsSection({ form, onChange }: Omit<SectionProps, 'figures'>) {
  const [adding, setAdding] = useState(false);
  const [addingTo, setAddingTo] = useState<{ id: string; name: string; rate: number } | null>(null);
  const discounts = invoiceDiscounts(form.items);
  const nameOf = (newId: string) => {
    const item = form.items.find((entry) => entry.newId === newId);
    return item ? itemTitle(item) : '';
  };
  return (
    <FormSection compact title="Descuento/s de la factura" hint="Estos descuentos no tienen fecha de vencimiento ni se devuelven a fin de mes.">
      <NeedsItems form={form} text="Por favor, agrega productos para poder aplicar descuentos.">
        <span className="text-sm font-medium">Descuentos aplicados:</span>
        {discounts.length === 0 ? (
          <p className="text-sm text-slate-500">No hay descuentos aplicados...</p>
        ) : (
          <ul className="grid gap-2">
            {discounts.map((discount) => (
              <li key={discount.id} data-testid="invoice-discount" className="grid gap-2 rounded-md border border-slate-200 p-3 text-sm dark:border-slate-800">
                <div className="flex items-center justify-between gap-2">
                  <span className="font-medium">
                    Nombre: {discount.name} - Porcentaje: {discount.rate}%
                  </span>
                  <RemoveButton
                    label={`Quitar descuento ${discount.name}`}
                    onClick={() => {
                      onChange({ ...form, items: removeInvoiceDiscount(form.items, discount.id) });
                      toast({ title: 'Descuento eliminado' });
                    }}
                  />
                </div>
                <ul className="grid gap-1 pl-3">
                  {discount.itemIds.map((itemId) => (
                    <li key={itemId} className="flex items-center justify-between gap-2 text-slate-600 dark:text-slate-400">
                      <span>{nameOf(itemId)}</span>
                      <RemoveButton
                        label={`Quitar ${nameOf(itemId)} del descuento ${discount.name}`}
                        onClick={() => {
                          onChange({ ...form, items: removeInvoiceDiscount(form.items, discount.id, itemId) });
                          toast({ title: 'Producto eliminado del descuento' });
                        }}
                      />
                    </li>
                  ))}
                </ul>
                {discount.itemIds.length < form.items.length && (
                  <Button type="button" variant="link" size="sm" className="justify-self-start px-0" onClick={() => setAddingTo(discount)}>
                    {discount.itemIds.length ? `Agregar otro producto al descuento ${discount.name}` : `Agregar producto al descuento ${discount.name}`}
                  </Button>
                )}
              </li>
            ))}
          </ul>
        )}
        <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setAdding(true)}>
          {discounts.length ? 'Agregar otro descuento' : 'Agregar descuento'}
        </Button>
        <AddInvoiceDiscountDialog
          open={adding}
          onOpenChange={setAdding}
          items={form.items}
          onAdd={(discount, itemIds) => onChange({ ...form, items: addInvoiceDiscount(form.items, { id: localId('discount'), ...discount }, itemIds) })}
        />
        {addingTo && (
          <AddItemsToDiscountDialog
            open
            onOpenChange={(open) => !open && setAddingTo(null)}
            discountName={addingTo.name}
            items={form.items.filter((item) => !item.appliedDiscounts.some((entry) => entry.id === addingTo.id))}
            onAdd={(itemIds) => onChange({ ...form, items: addInvoiceDiscount(form.items, addingTo, itemIds) })}
          />
        )}
      </NeedsItems>
    </FormSection>
  );
}

export function TaxesSection({ form, figures, onChange }: SectionProps) {
  const [adding, setAdding] = useState(false);
  const finalCents = toCents(figures.finalCost);
  return (
    <FormSection compact title="Impuesto/s de la factura" hint="Aquí van los impuestos que se aplican a la factura.">
      <NeedsItems form={form} text="Por favor, agrega productos para poder aplicar impuestos.">
        <ul className="grid gap-2">
          {form.taxOptions.map((tax) => (
            <li key={tax.id}>
              <label className="flex items-center gap-2 text-sm">
                <Checkbox checked={form.checkedTaxIds.includes(tax.id)} onCheckedChange={(checked) => onChange(toggledTax(form, tax.id, checked === true))} aria-label={`${tax.type} ${percentText(tax.percentage)}`} />
                <span className="font-medium">{tax.type}</span>
                <span>{percentText(tax.percentage)}</span>
                <span className="text-slate-500">({formatMoney(percentOfCents(finalCents, tax.percentage) / 100)})</span>
              </label>
            </li>
          ))}
        </ul>
        {figures.taxes.length === 0 && <p className="text-sm text-slate-500">No hay impuestos aplicados...</p>}
        <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setAdding(true)}>
          {form.taxOptions.length > 2 ? 'Agregar otro impuesto' : 'Agregar impuesto'}
        </Button>
        <AddTaxDialog open={adding} onOpenChange={setAdding} onAdd={(tax) => onChange(withCustomTax(form, { id: localId('tax'), ...tax }))} />
      </NeedsItems>
    </FormSection>
  );
}

export function DueDatesSection({ form, figures, onChange }: SectionProps) {
  const [adding, setAdding] = useState(false);
  return (
    <FormSection compact title="Fechas de vencimiento" hint="Descuentos por pagar antes de una fecha: no se devuelven a fin de mes y no se suman entre sí.">
      <NeedsItems form={form} text="Por favor, agrega productos para poder aplicar fechas de vencimiento.">
        <span className="text-sm font-medium">Fechas de vencimiento aplicadas:</span>
        {figures.dueDates.length === 0 ? (
          <p className="text-sm text-slate-500">No hay vencimientos cargados...</p>
        ) : (
          <div className="overflow-x-auto">
            <table className="w-full text-left text-sm">
              <thead className="text-xs uppercase text-slate-500">
                <tr>
                  <th className="py-1 pr-3 font-semibold">Fecha de vencimiento</th>
                  <th className="py-1 pr-3 font-semibold">Descuento</th>
                  <th className="py-1 pr-3 font-semibold">Monto del descuento</th>
                  <th className="py-1 pr-3 font-semibold">Monto final</th>
                  <th />
                </tr>
              </thead>
              <tbody>
                {figures.dueDates.map((entry) => (
                  <tr key={entry.id} data-testid="due-date" className="border-t border-slate-100 dark:border-slate-800">
                    <td className="py-1 pr-3">{formatDay(entry.dueDate)}</td>
                    <td className="py-1 pr-3">
                      {entry.discountName} ({entry.discountRate}%)
                    </td>
                    <td className="py-1 pr-3 tabular-nums">{formatMoney(entry.discountValue)}</td>
                    <td className="py-1 pr-3 tabular-nums">{formatMoney(entry.totalAmount)}</td>
                    <td className="py-1 text-right">
                      <RemoveButton label={`Quitar vencimiento ${entry.discountName}`} onClick={() => onChange({ ...form, dueDates: form.dueDates.filter((held) => held.id !== entry.id) })} />
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
        <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setAdding(true)}>
          {form.dueDates.length ? 'Agregar otra fecha de vencimiento' : 'Agregar fecha de vencimiento'}
        </Button>
        <AddDueDateDialog open={adding} onOpenChange={setAdding} supplierId={form.supplier?.id} onAdd={(entry) => onChange({ ...form, dueDates: [...form.dueDates, { id: localId('due'), ...entry }] })} />
      </NeedsItems>
    </FormSection>
  );
}

export function ExtraDiscountsSection({ form, figures, onChange }: SectionProps) {
  const [adding, setAdding] = useState(false);
  const [addingAmount, setAddingAmount] = useState(false);
  return (
    <FormSection compact title="Descuento/s extra con devolución" hint="No tienen fecha de vencimiento: el proveedor los devuelve al final del período.">
      <NeedsItems form={form} text="Por favor, agrega productos a la compra para poder agregar descuentos y montos extra.">
        <span className="text-sm font-medium">Descuentos extra aplicados:</span>
        {figures.extraDiscounts.length === 0 ? (
          <p className="text-sm text-slate-500">No hay descuentos extra cargados...</p>
        ) : (
          <ul className="grid gap-2">
            {figures.extraDiscounts.map((entry) => (
              <li key={entry.id} data-testid="extra-discount" className="flex flex-wrap items-center gap-x-4 gap-y-1 rounded-md border border-slate-200 p-3 text-sm dark:border-slate-800">
                <span>
                  Monto base: <b>{formatMoney(entry.baseAmount)}</b>
                </span>
                <span>
                  Descuento: <b>{entry.discountName} ({entry.discountRate}%)</b>
                </span>
                <span>
                  Monto del descuento: <b>{formatMoney(entry.discountValue)}</b>
                </span>
                <span className="ml-auto">
                  <RemoveButton label={`Quitar descuento extra ${entry.discountName}`} onClick={() => onChange({ ...form, extraDiscounts: form.extraDiscounts.filter((held) => held.id !== entry.id) })} />
                </span>
              </li>
            ))}
          </ul>
        )}
        <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setAdding(true)}>
          {form.extraDiscounts.length ? 'Agregar otro descuento extra' : 'Agregar descuento extra'}
        </Button>
        <span className="text-sm font-medium">Montos extra aplicados:</span>
        {form.extraAmountMargin ? (
          <div className="flex items-center justify-between gap-2 rounded-md border border-slate-200 p-3 text-sm dark:border-slate-800">
            <span>
              Monto extra: <b>{formatMoney(form.extraAmountMargin)}</b>
            </span>
            <RemoveButton label="Quitar monto extra" onClick={() => onChange({ ...form, extraAmountMargin: null })} />
          </div>
        ) : (
          <p className="text-sm text-slate-500">No hay montos extra cargados...</p>
        )}
        <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setAddingAmount(true)}>
          {form.extraAmountMargin ? 'Agregar otro monto extra' : 'Agregar monto extra'}
        </Button>
        <AddExtraDiscountDialog open={adding} onOpenChange={setAdding} supplierId={form.supplier?.id} figures={figures} onAdd={(entry) => onChange({ ...form, extraDiscounts: [...form.extraDiscounts, { id: localId('extra'), ...entry }] })} />
        <ExtraAmountDialog open={addingAmount} onOpenChange={setAddingAmount} onAdd={(amount) => onChange({ ...form, extraAmountMargin: amount })} />
      </NeedsItems>
    </FormSection>
  );
}
