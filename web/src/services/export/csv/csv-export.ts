// One CSV export: the native command asks where to save, posts the record to
// the core service's report endpoint and streams the CSV into the file; the
// page then opens the saved file and tells the user the outcome.
import { coreApiRoot } from '@/lib/config';
import { invokeCommand } from '@/platform/invoke-command';
import { fetchCurrentUser } from '../../session/fetch-user';
import { fileUrlFromPath } from '../file-url';
import { EXPORT_TOAST_MS, type ExportToastVariant, type ToastFn } from '../toast';
import { csvFailureReason } from './csv-failure';
import {
  buildInventoryBulkDto,
  buildPriceModifyDto,
  type InventoryRow,
  type PriceRow,
} from './csv-records';

export const CSV_ERROR_DESCRIPTION = 'Ocurrió un error al descargar el CSV. ';

interface CsvReport {
  command: 'gen_inventory_csv' | 'gen_price_csv';
  /** The report's path under the core API root, before "/csv". */
  path: string;
  failureVariant: ExportToastVariant;
  /** The inventory screen also writes the failure to the console. */
  logsFailure: boolean;
}

const INVENTORY_REPORT: CsvReport = {
  command: 'gen_inventory_csv',
  path: '/inventory/inventories',
  failureVariant: 'destructive',
  logsFailure: true,
};

const PRICE_REPORT: CsvReport = {
  command: 'gen_price_csv',
  path: '/pricing',
  failureVariant: 'error',
  logsFailure: false,
};

export interface CsvExportContext {
  toast: ToastFn;
  setLoading: (busy: boolean) => void;
  /** Opens the saved file; the page's window-open by default. */
  openFile?: (url: string) => void;
  /** The core API root the report is posted under; the configured one by default. */
  coreApiRoot?: string;
}

export function csvReportUrl(path: string, root: string = coreApiRoot): string {
  return `${root}${path}/csv`;
}

/**
 * The report's POST leaves from the native command after its save dialog, so a
 * refused token could only be renewed and the report sent again by asking
 * where to save a second time. The signed-in user is read first instead,
 * through the one shared renewal, so the report goes out with a live token.
 * That read's own failure is not the export's: the command says what happened.
 */
async function withLiveToken(): Promise<void> {
  await fetchCurrentUser().catch(() => undefined);
}

async function runCsvExport(
  report: CsvReport,
  params: unknown,
  businessId: string,
  context: CsvExportContext,
): Promise<void> {
  context.setLoading(true);
  try {
    await withLiveToken();
    const savedPath = await invokeCommand<string>(report.command, {
      params,
      url: csvReportUrl(report.path, context.coreApiRoot),
      businessId,
    });
    // The command answers the saved file's path; without one no file was written.
    if (typeof savedPath !== 'string' || savedPath === '') throw new Error(`${report.command} answered no path`);
    const open = context.openFile ?? ((url: string) => void window.open(url, '_blank'));
    // What the web view does with the file URL is its own matter: the export is done.
    try {
      open(fileUrlFromPath(savedPath));
    } catch {
      /* the file stays saved */
    }
    context.toast({
      title: 'CSV descargado',
      description: 'El CSV se descargó correctamente',
      variant: 'success',
      duration: EXPORT_TOAST_MS,
    });
  } catch (error) {
    if (report.logsFailure) console.error(error);
    context.toast({
      title: 'Error',
      // The fixed sentence, then why in the user's words.
      description: `${CSV_ERROR_DESCRIPTION}${csvFailureReason(error)}`,
      variant: report.failureVariant,
      duration: EXPORT_TOAST_MS,
    });
  } finally {
    context.setLoading(false);
  }
}

/** The warehouse inventory screen's export of its selected rows. */
export async function exportInventoryCsv(
  selection: { rows: readonly InventoryRow[]; warehouseId: string; businessId: string },
  context: CsvExportContext,
): Promise<void> {
  if (selection.rows.length === 0) return;
  const params = buildInventoryBulkDto(selection.rows, selection.warehouseId, selection.businessId);
  await runCsvExport(INVENTORY_REPORT, params, selection.businessId, context);
}

/** The mass price change screen's export of its selected rows. */
export async function exportPriceCsv(
  selection: { rows: readonly PriceRow[]; userId: string; businessId: string },
  context: CsvExportContext,
): Promise<void> {
  if (selection.rows.length === 0) return;
  const params = buildPriceModifyDto(selection.rows, selection.userId);
  await runCsvExport(PRICE_REPORT, params, selection.businessId, context);
}
