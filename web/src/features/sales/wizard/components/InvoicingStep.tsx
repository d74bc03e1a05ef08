// Step "Facturación": no invoice, or the invoice type and the buyer's fiscal
// data. Invoicing needs the order's shop among the business's points of sale.

import { X } from 'lucide-react';
import { useEffect, useState } from 'react';
import { identificationTypeCodes, identificationTypes, taxConditionCodes, taxConditions } from '@/lib/enums';
import { hasAddress, invoiceTypeFor, invoiceTypeOptions, shopMayInvoice } from '@/domain/sales/invoice-types';
import type { BuyerTaxInfo } from '@/domain/sales/order-state';
import type { BuyerAddress } from '@/services/people/buyer';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { SelectField } from '@/ui/fields';
import { Input, InputField } from '@/ui/input';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { addressLine } from '../logic/delivery-texts';
import { useSaleBusiness } from '../hooks/use-wizard-reads';
import { useWizardOrder } from '../hooks/wizard-order';

const conditionOptions = taxConditions.map((entry) => ({ value: taxConditionCodes[entry.value as keyof typeof taxConditionCodes], label: entry.label }));
const documentOptions = identificationTypes.map((entry) => ({ value: identificationTypeCodes[entry.value as keyof typeof identificationTypeCodes], label: entry.label }));

type InvoiceAddress = { street: string; streetNumber: string; postalCode: string; city: string; state: string; country: string };
const emptyInvoiceAddress: InvoiceAddress = { street: '', streetNumber: '', postalCode: '', city: '', state: '', country: '' };
const addressFields: { key: keyof InvoiceAddress; label: string }[] = [
  { key: 'street', label: 'Calle' },
  { key: 'streetNumber', label: 'Número' },
  { key: 'postalCode', label: 'Código postal' },
  { key: 'city', label: 'Ciudad' },
  { key: 'state', label: 'Provincia' },
  { key: 'country', label: 'País' },
];

const text = (value: unknown) => (typeof value === 'string' ? value : '');

function InvoiceAddressField({ info, onChange }: { info: BuyerTaxInfo; onChange: (info: BuyerTaxInfo) => void }) {
  const addresses = (info.addresses as BuyerAddress[] | undefined) ?? [];
  const [typed, setTyped] = useState<InvoiceAddress>(emptyInvoiceAddress);
  if (hasAddress(info.address)) {
    return (
      <div className="flex items-center gap-2 text-sm">
        <span className="font-medium">Dirección agregada:</span>
        <span>{addressLine(info.address as InvoiceAddress)}</span>
        <Button variant="ghost" size="icon" aria-label="Quitar dirección" onClick={() => onChange({ ...info, address: -1 })}>
          <X className="h-4 w-4" />
        </Button>
      </div>
    );
  }
  if (addresses.length > 0) {
    return (
      <SelectField
        label="Dirección"
        required
        placeholder="Selecciona una dirección..."
        options={addresses.map((entry) => ({ value: entry.id, label: addressLine(entry) }))}
        value=""
        onChange={(id) => {
          const chosen = addresses.find((entry) => entry.id === id);
          if (chosen) onChange({ ...info, address: { street: text(chosen.street), streetNumber: text(chosen.streetNumber), postalCode: text(chosen.postalCode), city: text(chosen.city), state: text(chosen.state), country: text(chosen.country) } });
        }}
      />
    );
  }
  return (
    <div className="grid gap-2">
      <p className="text-sm font-medium">Agregar dirección</p>
      <div className="grid gap-2 sm:grid-cols-3">
        {addressFields.map(({ key, label }) => (
          <InputField key={key} aria-label={label} placeholder={label} value={typed[key]} onChange={(event) => setTyped({ ...typed, [key]: event.target.value })} />
        ))}
      </div>
      <Button variant="outline" size="sm" className="justify-self-start" disabled={!typed.street.trim()} onClick={() => onChange({ ...info, address: typed })}>
        Agregar dirección
      </Button>
    </div>
  );
}

export function InvoicingStep() {
  const { business } = useSaleBusiness();
  const warehouseId = useWizardOrder((order) => order.warehouseId);
  const generateInvoice = useWizardOrder((order) => order.generateInvoice);
  const info = useWizardOrder((order) => order.buyerTaxInfo);
  const order = useWizardOrder.getState();
  const isPointOfSale = shopMayInvoice(business?.pointsOfSale, warehouseId);
  const options = invoiceTypeOptions(business?.taxCondition).map((option) => ({ value: String(option.value), label: option.label }));
  // An invoice chosen for another shop does not follow the order into one that is no point of
  // sale: the order would be sent asking AFIP for an invoice the shop cannot issue.
  useEffect(() => {
    if (business && !isPointOfSale && generateInvoice) useWizardOrder.getState().setGenerateInvoice(false);
  }, [business, isPointOfSale, generateInvoice]);

  const choose = (tab: string) => {
    if (tab !== 'invoice') {
      order.setGenerateInvoice(false);
      return;
    }
    const taxCondition = text(info.taxCondition) || 'CONSUMIDOR_FINAL';
    order.setBuyerTaxInfo({
      ...info,
      invoiceType: invoiceTypeFor(business?.taxCondition, taxCondition),
      taxCondition,
      fullName: text(info.fullName),
      identificationType: text(info.identificationType) || 'dni',
      identificationNumber: text(info.identificationNumber),
    });
    order.setGenerateInvoice(true);
  };
  const edit = (fields: Partial<BuyerTaxInfo>) => order.setBuyerTaxInfo({ ...info, ...fields });

  return (
    <Tabs value={generateInvoice ? 'invoice' : 'none'} onValueChange={choose} className="grid gap-4">
      <TabsList className="justify-self-start">
        <TabsTrigger value="none">No generar factura</TabsTrigger>
        <TabsTrigger value="invoice" disabled={!isPointOfSale}>
          Generar factura
        </TabsTrigger>
      </TabsList>
      <TabsContent value="none" className="grid gap-3">
        <p className="text-sm text-slate-500">La orden se creará sin factura.</p>
        {!isPointOfSale && business && (
          <MessageAlert
            variant="warning"
            title="No puedes generar una factura para este local, ya que no se encuentra en los puntos de venta de tu negocio."
            message="Por favor, agrega este local a tus puntos de venta desde configuración para poder generar una factura."
          />
        )}
      </TabsContent>
      <TabsContent value="invoice" className="grid gap-4">
        <div className="grid gap-4 sm:grid-cols-2">
          <SelectField label="Tipo de factura" required options={options.filter((option) => option.value !== '-1')} placeholder="Selecciona un tipo de factura..." value={Number(info.invoiceType) > 0 ? String(info.invoiceType) : ''} onChange={(value) => edit({ invoiceType: Number(value) })} />
          {/* Changing the condition afterwards leaves the invoice type as chosen. */}
          <SelectField label="Condición" required options={conditionOptions} value={text(info.taxCondition)} onChange={(taxCondition) => edit({ taxCondition })} />
          <Input squared label="Nombre completo" required value={text(info.fullName)} onChange={(event) => edit({ fullName: event.target.value })} />
          <SelectField label="Tipo de documento" required options={documentOptions} value={text(info.identificationType)} onChange={(identificationType) => edit({ identificationType })} />
          <Input squared label="Número de documento" required value={text(info.identificationNumber)} onChange={(event) => edit({ identificationNumber: event.target.value })} />
        </div>
        <InvoiceAddressField info={info} onChange={order.setBuyerTaxInfo} />
      </TabsContent>
    </Tabs>
  );
}
