// Prints a run of one label on the configured ticket printer.
import { invoke } from '@/platform/bridge';
import type { LabelData, LabelPrintRequest, LabelSize, TicketPrinter } from '../types';
import { printFailure } from './command-answer';
import { printEposLabels } from './epos/epos-request';
import { labelRunFits } from './label-limits';

/** True when every copy printed. */
export async function printLabelRun(
  printer: TicketPrinter,
  label: LabelData,
  copies: number,
  labelSize: LabelSize,
): Promise<boolean> {
  if (!Number.isInteger(copies) || copies < 1 || !labelRunFits(1, copies)) return false;
  try {
    if (printer.type === 'epson') {
      return (await printEposLabels(printer.host, printer.port, label, copies)).success;
    }
    const data: LabelPrintRequest = { labels: [label], copiesPerLabel: copies, labelSize };
    return printFailure(await invoke('print_labels', { config: printer, data })) === null;
  } catch {
    return false;
  }
}
