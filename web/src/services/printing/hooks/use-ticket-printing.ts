// Prints a sale's receipt on the configured printer, and through the browser
// when there is none or the printer fails: a sale always gets its receipt.
import { useCallback } from 'react';
import { invoke } from '@/platform/bridge';
import { printFailure, rejectionText } from '../logic/command-answer';
import { printEposTicket } from '../logic/epos/epos-request';
import { ticketPrinterOf } from '../logic/printer-form';
import type { TicketData, TicketPrinter } from '../types';
import { useBrowserTicketPrint } from './use-browser-ticket-print';
import { usePrintToast } from './use-print-toast';
import { usePrinterConfig } from './use-printer-config';

export type PrintTicketInput = { ticketData: TicketData; htmlContent: string };

/** Prints on a thermal printer; gives the failure text, or null when it printed. */
async function printThermal(printer: TicketPrinter, ticketData: TicketData): Promise<string | null> {
  try {
    if (printer.type === 'epson') {
      const result = await printEposTicket(printer.host, printer.port, ticketData);
      return result.success ? null : result.error || 'Epson ePOS print failed';
    }
    return printFailure(await invoke('print_ticket', { config: printer, data: ticketData }));
  } catch (error) {
    return rejectionText(error) || 'Error de impresora';
  }
}

export function useTicketPrinting() {
  const { config, isLoaded } = usePrinterConfig();
  const toast = usePrintToast();
  const { printTicket: printInBrowser } = useBrowserTicketPrint();
  const printer = ticketPrinterOf(config);

  const printTicket = useCallback(
    async ({ ticketData, htmlContent }: PrintTicketInput) => {
      if (!isLoaded) return;
      if (!printer) {
        printInBrowser(htmlContent);
        return;
      }
      const failure = await printThermal(printer, ticketData);
      if (failure === null) return;
      console.error('Thermal print failed, falling back to browser', failure);
      toast({
        title: 'Error de impresora',
        description: 'No se pudo imprimir. Usando impresion del navegador como respaldo.',
        variant: 'destructive',
        duration: 5000,
      });
      printInBrowser(htmlContent);
    },
    [isLoaded, printer, printInBrowser, toast],
  );

  return { printTicket, hasThermalPrinter: isLoaded && printer !== null, isLoaded };
}
