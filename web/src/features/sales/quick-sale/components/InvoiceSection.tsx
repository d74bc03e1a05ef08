// The invoice data of a tab: address, invoice type, condition and document.

import { ArrowLeft, X } from 'lucide-react';
import { useState } from 'react';
import { identificationTypeCodes, identificationTypes, taxConditionCodes, taxConditions } from '@/lib/enums';
import { hasAddress, invoiceTypeOptions, noInvoiceType } from '@/domain/sales/invoice-types';
import type { BuyerTaxInfo } from '@/domain/sales/order-state';
import { Button, LoadingButton } from '@/ui/button';
import { SelectField } from '@/ui/fields';
import { Input } from '@/ui/input';
import { Panel } from '@/ui/panel';
import { invoiceButtonDisabled } from '../logic/finishing';
import { emptyInvoiceAddress, invoiceAddressText, type InvoiceAddress } from '../logic/invoice-address';
import { OrderSummaryCard } from './OrderSummaryCard';
import type { TabContext } from '../types';

const conditionOptions = taxConditions.map((option) => ({ value: taxConditionCodes[option.value as keyof typeof taxConditionCodes], label: option.label }));
const documentOptions = identificationTypes.map((option) => ({ value: identificationTypeCodes[option.value as keyof typeof identificationTypeCodes], label: option.label }));

function AddressEntry({ onAdd }: { onAdd: (address: InvoiceAddress) => void }) {
  const [address, setAddress] = useState(emptyInvoiceAddress);
  const field = (key: keyof typeof address, label: string) => (
    <Input squared label={label} value={address[key]} onChange={(event) => setAddress((current) => ({ ...current, [key]: event.target.value }))} />
  );
  return (
    <fieldset className="grid gap-2">
      <legend className="mb-1 text-sm font-medium">Dirección del cliente</legend>
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-3">
        {field('street', 'Calle')}
        {field('streetNumber', 'Número')}
        {field('postalCode', 'Código postal')}
        {field('city', 'Ciudad')}
        {field('state', 'Provincia')}
        {field('country', 'País')}
      </div>
      <Button type="button" variant="outline" size="sm" disabled={!address.street.trim() || !address.city.trim()} onClick={() => onAdd(address)}>
        Agregar dirección
      </Button>
    </fieldset>
  );
}

export function InvoiceSection({ tab, business, submit, isSending }: TabContext) {
  const order = tab.order();
  const info = order.buyerTaxInfo;
  const addresses = (Array.isArray(info.addresses) ? info.addresses : []) as (InvoiceAddress & { id?: string })[];
  const setInfo = (fields: Partial<BuyerTaxInfo>) => order.setBuyerTaxInfo({ ...order.buyerTaxInfo, ...fields });
  // Older records carry the condition as its number rather than its word.
  const rawCondition: unknown = business.business?.taxCondition;
  const condition = typeof rawCondition === 'string' ? rawCondition : taxConditionCodes[rawCondition as keyof typeof taxConditionCodes];
  const typeOptions = invoiceTypeOptions(condition).filter((option) => option.value !== noInvoiceType).map((option) => ({ value: String(option.value), label: option.label }));
  const chosenType = Number(info.invoiceType) > 0 ? String(info.invoiceType) : '';

  return (
    <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_22rem]">
      <Panel title="Datos de facturación">
        <div className="grid gap-4">
          {hasAddress(info.address) ? (
            <div className="flex items-center gap-2 rounded-md bg-slate-50 p-3 text-sm dark:bg-slate-900">
              <span className="font-medium">Dirección agregada:</span>
              <span className="flex-1">{invoiceAddressText(info.address as InvoiceAddress)}</span>
              <Button type="button" size="icon" variant="ghost" aria-label="Quitar dirección" onClick={() => setInfo({ address: -1 })}>
                <X className="h-4 w-4" />
              </Button>
            </div>
          ) : addresses.length > 0 ? (
            <SelectField
              label="Dirección"
              placeholder="Selecciona una dirección..."
              options={addresses.map((address, index) => ({ value: String(index), label: invoiceAddressText(address) }))}
              value=""
              onChange={(index) => setInfo({ address: addresses[Number(index)] })}
            />
          ) : (
            <AddressEntry onAdd={(address) => setInfo({ address })} />
          )}
          <div className="grid gap-3 sm:grid-cols-2">
            <SelectField label="Tipo de factura" required placeholder="Selecciona un tipo de factura..." options={typeOptions} value={chosenType} onChange={(value) => setInfo({ invoiceType: Number(value) })} />
            <SelectField label="Condición" required options={conditionOptions} value={String(info.taxCondition ?? '')} onChange={(taxCondition) => setInfo({ taxCondition })} />
            <Input squared required label="Nombre completo" value={String(info.fullName ?? '')} onChange={(event) => setInfo({ fullName: event.target.value })} />
            <SelectField label="Tipo de documento" required options={documentOptions} value={String(info.identificationType ?? '')} onChange={(identificationType) => setInfo({ identificationType })} />
            <Input squared required label="Número de documento" value={String(info.identificationNumber ?? '')} onChange={(event) => setInfo({ identificationNumber: event.target.value })} />
          </div>
        </div>
      </Panel>
      <div className="grid content-start gap-4">
        <OrderSummaryCard tab={tab} withSurcharges>
          <LoadingButton type="button" size="lg" loading={isSending} disabled={invoiceButtonDisabled(order, { sending: isSending })} onClick={() => void submit()}>
            Emitir factura y finalizar
          </LoadingButton>
          <Button type="button" variant="outline" onClick={() => tab.view.getState().setShowInvoiceSection(false)}>
            <ArrowLeft className="mr-1 h-4 w-4" /> Volver
          </Button>
        </OrderSummaryCard>
      </div>
    </div>
  );
}
