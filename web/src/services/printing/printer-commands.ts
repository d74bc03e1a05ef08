// The printer commands the settings screen sends: a test page to the chosen
// printer (over ePOS for an Epson on the network, else through the program)
// and the listings of the printers the system knows.

import { invoke } from '@/platform/bridge';
import { listingEntries, printFailure } from './logic/command-answer';
import { buildEposTestPage } from './logic/epos/epos-test-page';
import { sendEposRequest } from './logic/epos/epos-request';
import type { TicketPrinter } from './types';

export type PrinterListName = 'serial' | 'cups' | 'windows';

const listingCommands: Record<PrinterListName, string> = {
  serial: 'list_printers',
  cups: 'list_cups_printers',
  windows: 'list_win_printers',
};

/** Whether the test page went out; any failure is a no. */
export async function testPrinter(printer: TicketPrinter): Promise<boolean> {
  try {
    if (printer.type === 'epson') {
      return (await sendEposRequest(printer.host, printer.port, buildEposTestPage())).success;
    }
    return printFailure(await invoke('test_printer', { config: printer })) === null;
  } catch {
    return false;
  }
}

export async function listPrinters<T>(name: PrinterListName): Promise<T[]> {
  return listingEntries<T>(await invoke(listingCommands[name]));
}
