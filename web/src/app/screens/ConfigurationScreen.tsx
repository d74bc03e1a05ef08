// The configuration page with the printer settings in its "Impresora" panel,
// the electronic-invoicing set-up and the B2B publish drawer of the
// big-supplier stage: composed here, so no feature imports another.

import { PublishProductsButton } from '@/features/b2b-seller/products/PublishProductsDrawer';
import { PrinterSettings } from '@/features/printing/components/PrinterSettings';
import { ElectronicInvoicingSetup } from '@/features/sales/invoicing/ElectronicInvoicingSetup';
import { ConfigurationPage } from '@/features/settings/components/ConfigurationPage';

export function ConfigurationScreen() {
  return <ConfigurationPage printer={<PrinterSettings />} invoicing={<ElectronicInvoicingSetup />} publishProducts={(label) => <PublishProductsButton label={label} variant="outline" />} />;
}
