// The configuration page with the printer settings in its "Impresora" panel
// and the electronic-invoicing set-up: composed here, so no feature imports another.

import { PrinterSettings } from '@/features/printing/components/PrinterSettings';
import { ElectronicInvoicingSetup } from '@/features/sales/invoicing/ElectronicInvoicingSetup';
import { ConfigurationPage } from '@/features/settings/components/ConfigurationPage';

export function ConfigurationScreen() {
  return <ConfigurationPage printer={<PrinterSettings />} invoicing={<ElectronicInvoicingSetup />} />;
}
