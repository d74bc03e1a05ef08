// The "Impresora" section of the configuration screen: choose, test, save and
// delete the one ticket printer.
import { Printer, RefreshCw, Trash2 } from 'lucide-react';
import { useCallback, useEffect, useMemo, useState } from 'react';
import { Button, LoadingButton } from '@/ui/button';
import { usePrintToast } from '@/services/printing/hooks/use-print-toast';
import { usePrinterConfig } from '@/services/printing/hooks/use-printer-config';
import { emptyPrinterForm, formWithStoredPrinter, printerFromForm, type PrinterForm } from '@/services/printing/logic/printer-form';
import { connectionChoices, defaultConnectionType, platformOf } from '@/services/printing/logic/printer-platform';
import { listPrinters, testPrinter, type PrinterListName } from '@/services/printing/printer-commands';
import type { ConnectionType } from '@/services/printing/types';
import { Notice, SelectField, TextField, type SelectItem } from '@/ui/printing/controls/Fields';
import { failureSentence } from '@/lib/errors/error-text';

type NamedPrinter = { name: string };
type WindowsPrinter = { name: string; port: string };
const BAUD_RATES = ['9600', '19200', '38400', '57600', '115200'];

function useListing<T>(name: PrinterListName) {
  const [entries, setEntries] = useState<T[]>([]);
  const [listing, setListing] = useState(false);
  const refresh = useCallback(async () => {
    setListing(true);
    try {
      setEntries(await listPrinters<T>(name));
    } catch {
      setEntries([]);
    } finally {
      setListing(false);
    }
  }, [name]);
  return { entries, listing, refresh };
}

function RefreshButton({ listing, onClick, label }: { listing: boolean; onClick(): void; label: string }) {
  return (
    <Button variant="outline" size="icon" onClick={onClick} disabled={listing} aria-label={label}>
      <RefreshCw className={`h-4 w-4 ${listing ? 'animate-spin' : ''}`} aria-hidden />
    </Button>
  );
}

function itemsOrEmpty(items: SelectItem[], emptyText: string): SelectItem[] {
  return items.length > 0 ? items : [{ value: '__none__', label: emptyText, disabled: true }];
}

export function PrinterSettings() {
  const platform = useMemo(() => platformOf(navigator.userAgent), []);
  const { config, isLoaded, save, clear } = usePrinterConfig();
  const toast = usePrintToast();
  const [form, setForm] = useState<PrinterForm>(() => emptyPrinterForm(defaultConnectionType(platform)));
  const [saving, setSaving] = useState(false);
  const [testing, setTesting] = useState(false);
  const serial = useListing<NamedPrinter>('serial');
  const cups = useListing<NamedPrinter>('cups');
  const windows = useListing<WindowsPrinter>('windows');

  const refreshSerial = serial.refresh;
  const refreshCups = cups.refresh;
  const refreshWindows = windows.refresh;
  useEffect(() => {
    if (platform === 'mac') {
      void refreshCups();
      return;
    }
    if (platform === 'windows') void refreshWindows();
    void refreshSerial();
  }, [platform, refreshCups, refreshSerial, refreshWindows]);

  useEffect(() => {
    if (isLoaded && config?.ticketPrinter) setForm((current) => formWithStoredPrinter(current, config.ticketPrinter));
  }, [isLoaded, config]);

  const update = (changes: Partial<PrinterForm>) => setForm((current) => ({ ...current, ...changes }));

  const onSave = async () => {
    const printer = printerFromForm(form);
    if (!printer) {
      toast({ title: 'Error', description: 'Completa la configuracion de la impresora.', variant: 'destructive', duration: 5000 });
      return;
    }
    setSaving(true);
    try {
      await save({ ticketPrinter: printer });
      toast({
        title: 'Configuracion guardada',
        description: 'La impresora de tickets fue configurada correctamente.',
        variant: 'success',
        duration: 5000,
      });
    } catch (error) {
      toast({ title: 'Error', description: failureSentence('Ocurrio un error al guardar la configuracion.', error), variant: 'destructive', duration: 5000 });
    } finally {
      setSaving(false);
    }
  };

  const onTest = async () => {
    const printer = printerFromForm(form);
    if (!printer) {
      toast({
        title: 'Error',
        description: 'Completa la configuracion antes de hacer una prueba.',
        variant: 'destructive',
        duration: 5000,
      });
      return;
    }
    setTesting(true);
    const ok = await testPrinter(printer);
    toast(
      ok
        ? { title: 'Prueba exitosa', description: 'La impresora respondio correctamente.', variant: 'success', duration: 5000 }
        : {
            title: 'Error de conexion',
            description: 'No se pudo conectar con la impresora. Verifica la conexion y la configuracion.',
            variant: 'destructive',
            duration: 5000,
          },
    );
    setTesting(false);
  };

  const onDelete = async () => {
    try {
      await clear();
    } catch {
      return;
    }
    update({ serialPath: '', tcpHost: '' });
    toast({
      title: 'Impresora eliminada',
      description: 'Se eliminó la configuración. Los tickets se imprimirán con el diálogo del navegador.',
      variant: 'success',
      duration: 5000,
    });
  };

  if (!isLoaded) return null;

  return (
    <section className="flex flex-col gap-4" data-testid="printer-settings">
      <Notice>
        Configura tu impresora térmica para imprimir tickets de venta sin el diálogo del sistema operativo. Si no
        configuras una impresora, se usará la impresión del navegador.
      </Notice>

      <SelectField
        label="Tipo de conexión"
        name="connectionType"
        value={form.type}
        onChange={(value) => update({ type: value as ConnectionType })}
        items={connectionChoices(platform)}
      />

      {form.type === 'usb' && (
        <>
          <SelectField
            label="Puerto"
            name="serialPort"
            value={form.serialPath}
            onChange={(serialPath) => update({ serialPath })}
            placeholder="Selecciona un puerto"
            items={itemsOrEmpty(
              serial.entries.map((port) => ({ value: port.name, label: port.name })),
              'No se encontraron puertos',
            )}
            aside={<RefreshButton listing={serial.listing} onClick={() => void refreshSerial()} label="Actualizar puertos" />}
          />
          <SelectField
            label="Baud rate"
            name="baudRate"
            value={form.baudRate}
            onChange={(baudRate) => update({ baudRate })}
            items={BAUD_RATES.map((rate) => ({ value: rate, label: rate }))}
          />
        </>
      )}

      {form.type === 'cups' && (
        <SelectField
          label="Impresora"
          name="cupsPrinter"
          value={form.cupsName}
          onChange={(cupsName) => update({ cupsName })}
          placeholder="Selecciona una impresora"
          items={itemsOrEmpty(
            cups.entries.map((printer) => ({ value: printer.name, label: printer.name })),
            'No se encontraron impresoras',
          )}
          aside={<RefreshButton listing={cups.listing} onClick={() => void refreshCups()} label="Actualizar impresoras" />}
        />
      )}

      {form.type === 'winUsb' && (
        <SelectField
          label="Impresora"
          name="windowsPrinter"
          value={form.windowsName}
          onChange={(windowsName) => update({ windowsName })}
          placeholder="Selecciona una impresora"
          items={itemsOrEmpty(
            windows.entries.map((printer) => ({ value: printer.name, label: `${printer.name} (${printer.port})` })),
            'No se encontraron impresoras',
          )}
          aside={
            <RefreshButton listing={windows.listing} onClick={() => void refreshWindows()} label="Actualizar impresoras" />
          }
        />
      )}

      {form.type === 'tcp' && (
        <>
          <TextField label="Host / IP" name="tcpHost" value={form.tcpHost} placeholder="192.168.1.100" onChange={(tcpHost) => update({ tcpHost })} />
          <TextField label="Puerto" name="tcpPort" value={form.tcpPort} placeholder="9100" onChange={(tcpPort) => update({ tcpPort })} />
        </>
      )}

      {form.type === 'epson' && (
        <>
          <Notice>
            Solo compatible con impresoras Epson TM con ePOS habilitado. Funciona desde el navegador sin necesidad de
            drivers.
          </Notice>
          <TextField
            label="IP de la impresora"
            name="epsonHost"
            value={form.epsonHost}
            placeholder="192.168.1.50"
            onChange={(epsonHost) => update({ epsonHost })}
          />
          <TextField label="Puerto" name="epsonPort" value={form.epsonPort} placeholder="8008" onChange={(epsonPort) => update({ epsonPort })} />
        </>
      )}

      <div className="flex gap-2">
        <Button variant="outline" onClick={() => void onTest()} disabled={testing}>
          <Printer className="h-4 w-4" aria-hidden />
          {testing ? 'Probando...' : 'Probar impresora'}
        </Button>
        <LoadingButton loading={saving} onClick={() => void onSave()}>
          Guardar
        </LoadingButton>
      </div>

      {config?.ticketPrinter && (
        <div>
          <Button variant="destructive" onClick={() => void onDelete()}>
            <Trash2 className="h-4 w-4" aria-hidden />
            Eliminar configuración
          </Button>
        </div>
      )}
    </section>
  );
}
