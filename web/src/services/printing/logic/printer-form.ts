// The printer settings form and the stored printer, one from the other.
import type { ConnectionType, PrinterConfig, TicketPrinter } from '../types';

export type PrinterForm = {
  type: ConnectionType;
  serialPath: string;
  baudRate: string;
  tcpHost: string;
  tcpPort: string;
  cupsName: string;
  windowsName: string;
  epsonHost: string;
  epsonPort: string;
};

export function emptyPrinterForm(type: ConnectionType): PrinterForm {
  return {
    type,
    serialPath: '',
    baudRate: '9600',
    tcpHost: '',
    tcpPort: '9100',
    cupsName: '',
    windowsName: '',
    epsonHost: '',
    epsonPort: '8008',
  };
}

/** The leading number of a typed text, or `fallback` when that is 0 or none. */
function numberOr(text: string, fallback: number): number {
  const value = Number.parseInt(text, 10);
  return Number.isFinite(value) && value !== 0 ? value : fallback;
}

/** The printer the form describes, or null while the text it needs is empty. */
export function printerFromForm(form: PrinterForm): TicketPrinter | null {
  switch (form.type) {
    case 'usb':
      return form.serialPath ? { type: 'usb', path: form.serialPath, baudRate: numberOr(form.baudRate, 9600) } : null;
    case 'cups':
      return form.cupsName ? { type: 'cups', printerName: form.cupsName } : null;
    case 'winUsb':
      return form.windowsName ? { type: 'winUsb', shareName: form.windowsName } : null;
    case 'epson':
      return form.epsonHost ? { type: 'epson', host: form.epsonHost, port: numberOr(form.epsonPort, 8008) } : null;
    case 'tcp':
      return form.tcpHost ? { type: 'tcp', host: form.tcpHost, port: numberOr(form.tcpPort, 9100) } : null;
  }
}

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

/** The form as it opens for a stored printer; other fields keep their values. */
export function formWithStoredPrinter(form: PrinterForm, stored: unknown): PrinterForm {
  const printer = (stored ?? {}) as Record<string, unknown>;
  switch (printer.type) {
    case 'usb':
      return { ...form, type: 'usb', serialPath: text(printer.path), baudRate: text(printer.baudRate) };
    case 'cups':
      return { ...form, type: 'cups', cupsName: text(printer.printerName) };
    case 'winUsb':
      return { ...form, type: 'winUsb', windowsName: text(printer.shareName) };
    case 'epson':
      return { ...form, type: 'epson', epsonHost: text(printer.host), epsonPort: text(printer.port) };
    default:
      return { ...form, type: 'tcp', tcpHost: text(printer.host), tcpPort: text(printer.port) };
  }
}

/** The configured ticket printer of a stored "printerConfig", if any. */
export function ticketPrinterOf(config: unknown): TicketPrinter | null {
  if (!config || typeof config !== 'object') return null;
  const printer = (config as PrinterConfig).ticketPrinter;
  return printer && typeof printer === 'object' ? printer : null;
}
