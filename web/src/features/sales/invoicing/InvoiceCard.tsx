// One order on the invoicing page: its tick box, facts and invoice data; an
// invoiced order shows its invoice and credit notes instead.

import { ChevronDown, ExternalLink } from 'lucide-react';
import { useState } from 'react';
import { Link } from 'react-router';
import { invoiceTypeOptions } from '@/domain/sales/invoice-types';
import { identificationTypeCodes, identificationTypes, taxConditionCodes, taxConditions } from '@/lib/enums';
import { formatMoney } from '@/lib/format/money';
import { open as openInSystem } from '@/platform/shell';
import type { SalesOrder } from '@/services/sales/sales-order';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Checkbox, SelectField } from '@/ui/fields';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { addressFromBuyer, emptyInvoiceAddress, type InvoiceAddressFields, type InvoiceData } from './invoice-data';
import { orderDateText } from '../orders/logic/order-texts';
import { invoiceLink } from './invoice-link';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';

const conditionOptions = taxConditions.map((entry) => ({ value: taxConditionCodes[entry.value as keyof typeof taxConditionCodes], label: entry.label }));
const documentOptions = identificationTypes.map((entry) => ({ value: identificationTypeCodes[entry.value as keyof typeof identificationTypeCodes], label: entry.label }));
const addressFields: [keyof InvoiceAddressFields, string][] = [['street', 'Calle'], ['streetNumber', 'Número'], ['postalCode', 'Código Postal'], ['city', 'Ciudad'], ['state', 'Provincia'], ['country', 'País']];

async function showInvoice(path: string | null) {
  const link = invoiceLink(path);
  if (!link) {
    toast({ title: 'Error', description: 'La dirección de la factura no es segura y no se abrirá.', variant: 'destructive', duration: 5000 });
    return;
  }
  try {
    await openInSystem(link);
  } catch (error) {
    toast({ title: 'Error', description: failureSentence('No se pudo abrir la factura.', error), variant: 'destructive', duration: 5000 });
  }
}

function AddressChoice({ order, value, onChange }: { order: SalesOrder; value: InvoiceAddressFields; onChange: (address: InvoiceAddressFields) => void }) {
  const addresses = order.rel_buyer?.buyer_addresses ?? [];
  if (addresses.length > 1) {
    const chosen = addresses.findIndex((entry) => entry.street === value.street && entry.streetNumber === value.streetNumber);
    return (
      <SelectField
        label="Dirección"
        placeholder="Selecciona una dirección..."
        options={addresses.map((entry, index) => ({ value: String(index), label: `${entry.street ?? ''} ${entry.streetNumber ?? ''}, ${entry.city ?? ''}` }))}
        value={chosen >= 0 ? String(chosen) : undefined}
        onChange={(index) => onChange(addressFromBuyer(addresses[Number(index)]))}
      />
    );
  }
  return (
    <div className="grid grid-cols-2 gap-2">
      {addressFields.map(([key, label]) => (
        <Input key={key} squared id={`${order.id}-${key}`} label={label} value={value[key]} onChange={(event) => onChange({ ...value, [key]: event.target.value })} />
      ))}
    </div>
  );
}

type Props = {
  order: SalesOrder;
  data: InvoiceData;
  onData: (data: InvoiceData) => void;
  complete: boolean;
  ticked: boolean;
  onTick: () => void;
  businessCondition: string | null | undefined;
  disabled: boolean;
};

export function InvoiceCard({ order, data, onData, complete, ticked, onTick, businessCondition, disabled }: Props) {
  const [open, setOpen] = useState(false);
  const invoiced = Boolean(order.invoicePath);
  const history = order.invoiceHistory ?? [];
  const set = <K extends keyof InvoiceData>(key: K, value: InvoiceData[K]) => onData({ ...data, [key]: value });
  return (
    <li data-testid="invoice-card" data-order-id={order.id} className="rounded-lg border border-slate-200 bg-white p-3 shadow-sm dark:border-slate-800 dark:bg-slate-950">
      <div className="flex flex-wrap items-center gap-3 text-sm">
        {!invoiced && <Checkbox aria-label={`Seleccionar orden ${order.id}`} checked={ticked} disabled={(!complete && !ticked) || disabled} onCheckedChange={onTick} />}
        <Link className="font-mono text-xs text-sky-700 underline" to={`${destinations.ventas.href()}?orderId=${encodeURIComponent(order.id)}`}>ID: {order.id}</Link>
        {invoiced && <span className="text-slate-500">Facturada: {orderDateText(order.invoicedAt)}</span>}
        {order.rel_buyer?.isDefault && <Badge variant="secondary">Cliente mostrador</Badge>}
        <span className="ml-auto font-semibold">{formatMoney(order.total)}</span>
      </div>
      {invoiced ? (
        <div className="mt-2 flex flex-wrap items-center gap-2 text-sm">
          <Button variant="outline" size="sm" onClick={() => void showInvoice(order.invoicePath)}>
            <ExternalLink className="h-4 w-4" aria-hidden />
            Ver factura
          </Button>
          {history.some((entry) => entry.creditNote) && <Badge variant="warning">Tiene nota de credito</Badge>}
          {history.some((entry) => entry.creditNote && !entry.invoicePath) && <Badge variant="destructive">Pendiente de re-facturacion</Badge>}
        </div>
      ) : (
        <div className="mt-2 grid gap-2">
          <div className="flex flex-wrap items-center gap-2">
            <button type="button" aria-expanded={open} onClick={() => setOpen(!open)} className="flex items-center gap-1 text-sm font-medium text-sky-700">
              Datos de la factura
              <ChevronDown className={cn('h-4 w-4 transition-transform', open && 'rotate-180')} aria-hidden />
            </button>
            <Badge variant={complete ? 'success' : 'warning'}>{complete ? 'Listo para facturar' : 'Falta completar datos'}</Badge>
          </div>
          {!complete && <p className="text-xs text-slate-500">Por favor, completa todos los datos para poder seleccionar la orden para facturar.</p>}
          {open && (
            <div className="grid gap-2 md:grid-cols-2">
              <Input squared id={`${order.id}-full-name`} label="Nombre completo" placeholder="Ingrese el nombre completo aquí..." value={data.fullName} onChange={(event) => set('fullName', event.target.value)} />
              <SelectField label="Tipo de factura" options={invoiceTypeOptions(businessCondition).map((option) => ({ value: String(option.value), label: option.label }))} value={String(data.invoiceType)} onChange={(value) => set('invoiceType', Number(value))} />
              <SelectField label="Condición" options={conditionOptions} value={data.taxCondition} onChange={(value) => set('taxCondition', value)} />
              <SelectField label="Tipo de documento" options={documentOptions} value={data.identificationType} onChange={(value) => set('identificationType', value)} />
              <Input squared id={`${order.id}-document`} label="Número de documento" value={data.identificationNumber} onChange={(event) => set('identificationNumber', event.target.value)} />
              <div className="md:col-span-2">
                <AddressChoice order={order} value={data.address ?? emptyInvoiceAddress} onChange={(address) => set('address', address)} />
              </div>
            </div>
          )}
        </div>
      )}
    </li>
  );
}
