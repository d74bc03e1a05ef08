// The configuration page with the printer settings in its "Impresora" panel:
// composed here, so neither feature imports the other.

import { PrinterSettings } from '@/features/printing/components/PrinterSettings';
import { ConfigurationPage } from '@/features/settings/components/ConfigurationPage';

export function ConfigurationScreen() {
  return <ConfigurationPage printer={<PrinterSettings />} />;
}
