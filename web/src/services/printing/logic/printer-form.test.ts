import { listingEntries, printFailure } from './command-answer';
import { emptyPrinterForm, formWithStoredPrinter, printerFromForm } from './printer-form';
import { connectionChoices, defaultConnectionType, platformOf } from './printer-platform';

describe('the printer settings form', () => {
  it.each([
    [{ type: 'tcp', tcpHost: '10.0.0.5', tcpPort: '' }, { type: 'tcp', host: '10.0.0.5', port: 9100 }],
    [{ type: 'tcp', tcpHost: '10.0.0.5', tcpPort: '0' }, { type: 'tcp', host: '10.0.0.5', port: 9100 }],
    [{ type: 'tcp', tcpHost: '10.0.0.5', tcpPort: '9101' }, { type: 'tcp', host: '10.0.0.5', port: 9101 }],
    [{ type: 'usb', serialPath: '/dev/ttyUSB0', baudRate: '19200' }, { type: 'usb', path: '/dev/ttyUSB0', baudRate: 19200 }],
    [{ type: 'usb', serialPath: 'COM3', baudRate: 'x' }, { type: 'usb', path: 'COM3', baudRate: 9600 }],
    [{ type: 'cups', cupsName: 'TM-T20' }, { type: 'cups', printerName: 'TM-T20' }],
    [{ type: 'winUsb', windowsName: 'POS-80' }, { type: 'winUsb', shareName: 'POS-80' }],
    [{ type: 'epson', epsonHost: '192.168.1.50', epsonPort: '' }, { type: 'epson', host: '192.168.1.50', port: 8008 }],
    [{ type: 'tcp', tcpHost: '' }, null],
    [{ type: 'usb', serialPath: '' }, null],
    [{ type: 'epson', epsonHost: '' }, null],
  ] as const)('builds %j as %j', (changes, printer) => {
    const built = printerFromForm({ ...emptyPrinterForm('usb'), ...changes });
    expect(built).toEqual(printer);
    // The stored object keeps "type" first and the order the table gives.
    if (built) expect(Object.keys(built)).toEqual(Object.keys(printer!));
  });

  it('opens a stored printer, and an unknown type as TCP', () => {
    const form = emptyPrinterForm('usb');
    expect(formWithStoredPrinter(form, { type: 'usb', path: 'COM3', baudRate: 115200 })).toMatchObject({
      type: 'usb',
      serialPath: 'COM3',
      baudRate: '115200',
    });
    expect(formWithStoredPrinter(form, { type: 'epson', host: 'tm', port: 8043 })).toMatchObject({
      type: 'epson',
      epsonHost: 'tm',
      epsonPort: '8043',
    });
    expect(formWithStoredPrinter(form, { type: 'bluetooth', host: '10.1.1.1', port: 9100 })).toMatchObject({
      type: 'tcp',
      tcpHost: '10.1.1.1',
      tcpPort: '9100',
    });
  });

  it('offers the connection types of the system', () => {
    expect(platformOf('Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)')).toBe('mac');
    expect(platformOf('Mozilla/5.0 (Windows NT 10.0; Win64; x64)')).toBe('windows');
    expect(platformOf('Mozilla/5.0 (X11; Linux x86_64)')).toBe('other');
    expect(['mac', 'windows', 'other'].map((p) => defaultConnectionType(p as never))).toEqual(['cups', 'winUsb', 'usb']);
    const values = (p: 'mac' | 'windows' | 'other') => connectionChoices(p).map((choice) => choice.value);
    expect(values('mac')).toEqual(['cups', 'tcp', 'epson']);
    expect(values('windows')).toEqual(['winUsb', 'usb', 'tcp', 'epson']);
    expect(values('other')).toEqual(['usb', 'tcp', 'epson']);
  });
});

describe('native answers', () => {
  it.each([
    [{ error: null, result: { data: [{ name: '/dev/ttyS0' }] } }, [{ name: '/dev/ttyS0' }]],
    ['{"error":null,"result":{"data":[{"name":"a"}]}}', [{ name: 'a' }]],
    [{ data: [{ name: 'b' }] }, [{ name: 'b' }]],
    ['not json', []],
    [null, []],
    [{ error: null, result: { data: 'x' } }, []],
  ])('a listing answer %j gives %j', (answer, entries) => expect(listingEntries(answer)).toEqual(entries));

  it.each([
    [{ error: null, result: { data: { success: true, bytes_sent: 142 } } }, null],
    [{ error: { message: 'Connection failed: refused' }, result: null }, 'Connection failed: refused'],
    [{ error: null, result: null }, 'Respuesta inválida del programa'],
    [undefined, 'Respuesta inválida del programa'],
  ])('a print answer %j fails with %j', (answer, failure) => expect(printFailure(answer)).toBe(failure));
});
