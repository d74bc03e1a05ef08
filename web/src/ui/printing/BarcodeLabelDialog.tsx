// "Imprimir código de barras": one barcode on sheets through the browser, or
// as price labels on the configured ticket printer.
import { Printer } from 'lucide-react';
import { useMemo, useState } from 'react';
import { formatAmount } from '@/lib/format/money';
import { Button } from '@/ui/button';
import { usePrintToast } from '@/services/printing/hooks/use-print-toast';
import { usePrinterConfig } from '@/services/printing/hooks/use-printer-config';
import { barcodeSvgMarkup } from '@/services/printing/logic/barcode-svg';
import { buildSheetDocument, printWindowSize } from '@/services/printing/logic/label-sheet-document';
import {
  CODE_SIZES,
  SHEET_CHOICES,
  codeCount,
  customCodeSize,
  drawingParams,
  copiesOf,
  copiesRefusal,
  labelDataOf,
  normalizedCount,
  printButtonText,
  sheetGrid,
  sheetOf,
  typedCopies,
  type CodeSize,
  type LabelMode,
  type LabelProps,
  type SheetFormat,
} from '@/services/printing/logic/label-sheet';
import { printLabelRun } from '@/services/printing/logic/print-labels';
import { ticketPrinterOf } from '@/services/printing/logic/printer-form';
import type { LabelSize } from '@/services/printing/types';
import { BarcodePreview } from './BarcodePreview';
import { SelectField, TextField } from './controls/Fields';
import { Modal } from './controls/Modal';
import { RadioChoices } from './controls/RadioChoices';

const LABEL_SIZES: Array<{ value: LabelSize; label: string }> = [
  { value: 'small', label: 'Chica (25x50mm)' },
  { value: 'medium', label: 'Mediana (50x80mm)' },
  { value: 'large', label: 'Grande (100x150mm)' },
];

function LabelPreviewCard({ props }: { props: LabelProps }) {
  return (
    <div className="mx-auto w-full max-w-[300px] rounded-md border border-slate-300 bg-white p-3 text-center font-mono text-black" data-testid="label-preview">
      <div className="font-bold">{props.productName || props.code}</div>
      {props.variant && <div className="text-sm">{props.variant}</div>}
      <div className="text-xs tracking-widest">{props.code}</div>
      {props.sku && <div className="text-sm">SKU: {props.sku}</div>}
      {props.unitType && props.unitPrice ? (
        <div className="text-sm">
          $/{props.unitType} {formatAmount(props.unitPrice)}
        </div>
      ) : null}
      {props.price ? (
        <div className="text-xl font-bold">
          {props.unitPrice ? 'IMPORTE ' : ''}$ {formatAmount(props.price)}
        </div>
      ) : null}
    </div>
  );
}

export function BarcodeLabelDialog(props: LabelProps) {
  const { config, isLoaded } = usePrinterConfig();
  const toast = usePrintToast();
  const printer = isLoaded ? ticketPrinterOf(config) : null;

  const [open, setOpen] = useState(false);
  const [mode, setMode] = useState<LabelMode>('manual');
  const [codeCountText, setCodeCountText] = useState('1');
  const [codeSize, setCodeSize] = useState<CodeSize>('small');
  const [customWidth, setCustomWidth] = useState('4');
  const [customHeight, setCustomHeight] = useState('2');
  const [copiesText, setCopiesText] = useState('1');
  const [copiesError, setCopiesError] = useState('');
  const [labelSize, setLabelSize] = useState<LabelSize>('medium');
  const [printing, setPrinting] = useState(false);
  const [sheetFormat, setSheetFormat] = useState<SheetFormat>('a4');
  const [sheetWidth, setSheetWidth] = useState('21');
  const [sheetHeight, setSheetHeight] = useState('29.7');
  const [sheetCountText, setSheetCountText] = useState('1');

  // Without a printer the thermal mode is not offered, nor kept.
  const activeMode: LabelMode = mode === 'thermal' && !printer ? 'manual' : mode;
  const sheet = sheetOf(sheetFormat, sheetWidth, sheetHeight);
  const grid = sheetGrid(sheet.areaMm);
  const codes = codeCount(activeMode, codeCountText, grid, sheetCountText);
  const params = useMemo(() => drawingParams(activeMode, codeSize), [activeMode, codeSize]);
  const customSize = customCodeSize(customWidth, customHeight);

  const disabled =
    printing ||
    (activeMode === 'optimized' && grid.total === 0) ||
    (activeMode === 'manual' && codeSize === 'custom' && customSize === null);

  const printSheet = () => {
    const mode = activeMode as Exclude<LabelMode, 'thermal'>;
    const stretch = mode === 'manual' && codeSize === 'custom';
    const svg = barcodeSvgMarkup(props.code, params, stretch ? 0 : 10, stretch) ?? '';
    const [width, height] = printWindowSize(mode, sheet);
    const win = window.open('', '_blank', `width=${width},height=${height}`);
    if (!win) {
      console.error('Failed to open print window');
      return;
    }
    win.document.open();
    win.document.write(
      buildSheetDocument({ mode, codeSize, customCm: customSize, sheet, grid, count: codes, barcodeSvg: svg }),
    );
    win.document.close();
    win.print();
  };

  const printThermal = async () => {
    if (!printer) return;
    const copies = copiesOf(copiesText);
    if (copies === undefined) {
      setCopiesError(copiesRefusal);
      return;
    }
    setPrinting(true);
    const ok = await printLabelRun(printer, labelDataOf(props), copies, labelSize);
    toast(
      ok
        ? {
            title: 'Etiqueta impresa',
            description: `Se imprimieron ${copiesText} etiqueta(s) correctamente.`,
            variant: 'success',
            duration: 3000,
          }
        : {
            title: 'Error de impresora',
            description: 'No se pudo imprimir la etiqueta. Verifica la conexion de la impresora.',
            variant: 'destructive',
            duration: 5000,
          },
    );
    setPrinting(false);
    // Done: the dialog gives the screen back; a failure keeps it open to try again.
    if (ok) setOpen(false);
  };

  const modeChoices = [
    { value: 'manual' as const, label: 'Manual', id: 'mode-manual' },
    { value: 'optimized' as const, label: 'Optimizado por hoja', id: 'mode-optimized' },
    ...(printer ? [{ value: 'thermal' as const, label: 'Impresora termica', id: 'mode-thermal' }] : []),
  ];

  return (
    <Modal
      open={open}
      onOpenChange={setOpen}
      trigger={
        <Button variant="muted" size="sm" aria-label="Imprimir código de barras">
          <Printer className="h-4 w-4" aria-hidden />
        </Button>
      }
      title="Imprimir código de barras"
      description="Selecciona el modo de impresión y configura las opciones."
      footer={
        <Button disabled={disabled} onClick={() => (activeMode === 'thermal' ? void printThermal() : printSheet())}>
          {printButtonText(activeMode, printing, copiesText, codes)}
        </Button>
      }
    >
      <BarcodePreview code={props.code} params={params} />

      <RadioChoices<LabelMode> legend="Modo de impresión" name="mode" value={activeMode} onChange={setMode} choices={modeChoices} />

      {activeMode === 'thermal' && (
        <>
          <LabelPreviewCard props={props} />
          <SelectField
            label="Tamaño de etiqueta"
            name="labelSize"
            value={labelSize}
            onChange={(value) => setLabelSize(value as LabelSize)}
            items={LABEL_SIZES}
          />
          <TextField
            label="Cantidad de etiquetas"
            name="thermalCopies"
            type="number"
            placeholder="Cantidad..."
            value={copiesText}
            onChange={(text) => {
              setCopiesText(typedCopies(text));
              setCopiesError('');
            }}
            onClear={() => setCopiesText('1')}
            error={copiesError}
          />
        </>
      )}

      {activeMode === 'manual' && (
        <>
          <TextField
            label="Cantidad de códigos a imprimir"
            name="barcodeQuantity"
            type="number"
            placeholder="Ingrese la cantidad..."
            value={codeCountText}
            onChange={(text) => setCodeCountText(normalizedCount(text))}
            onClear={() => setCodeCountText('1')}
          />
          <RadioChoices<CodeSize>
            legend="Tamaño del código"
            name="codeSize"
            value={codeSize}
            onChange={setCodeSize}
            choices={(Object.keys(CODE_SIZES) as CodeSize[]).map((size) => ({
              value: size,
              label: CODE_SIZES[size].label,
              id: `manual-${size}`,
            }))}
          />
          {codeSize === 'custom' && (
            <>
              <div className="grid grid-cols-2 gap-2">
                <TextField label="Ancho (cm)" name="customBarcodeWidth" type="number" placeholder="4" value={customWidth} onChange={setCustomWidth} />
                <TextField label="Alto (cm)" name="customBarcodeHeight" type="number" placeholder="2" value={customHeight} onChange={setCustomHeight} />
              </div>
              <p className="text-sm text-slate-600">
                {customSize
                  ? `Cada código medirá ${customWidth} x ${customHeight} cm`
                  : 'Ingresa dimensiones válidas (entre 0.1 y 20 cm)'}
              </p>
            </>
          )}
        </>
      )}

      {activeMode === 'optimized' && (
        <>
          <SelectField
            label="Tamaño de hoja"
            name="sheetFormat"
            value={sheetFormat}
            onChange={(value) => setSheetFormat(value as SheetFormat)}
            placeholder="Seleccionar tamaño"
            items={SHEET_CHOICES}
          />
          {sheetFormat === 'custom' && (
            <div className="grid grid-cols-2 gap-2">
              <TextField label="Ancho (cm)" name="customWidth" type="number" placeholder="Ancho..." value={sheetWidth} onChange={setSheetWidth} />
              <TextField label="Alto (cm)" name="customHeight" type="number" placeholder="Alto..." value={sheetHeight} onChange={setSheetHeight} />
            </div>
          )}
          {grid.total > 0 ? (
            <dl className="grid grid-cols-2 gap-1 text-sm" data-testid="sheet-summary">
              <dt>Distribución:</dt>
              <dd>{`${grid.columns} columnas x ${grid.rows} filas`}</dd>
              <dt>Códigos por hoja:</dt>
              <dd>{grid.total}</dd>
              <dt>Tamaño de celda:</dt>
              <dd>{`${grid.cellMm[0].toFixed(1)} x ${grid.cellMm[1].toFixed(1)} mm`}</dd>
            </dl>
          ) : (
            <p role="alert" className="text-sm text-amber-700">
              La hoja es muy pequeña para imprimir códigos de barras. Prueba con una hoja más grande (mínimo 45mm x 20mm).
            </p>
          )}
          <TextField
            label="Cantidad de hojas"
            name="pageCount"
            type="number"
            placeholder="Cantidad de hojas..."
            value={sheetCountText}
            onChange={(text) => setSheetCountText(normalizedCount(text))}
            onClear={() => setSheetCountText('1')}
          />
          <p className="text-sm">
            Total de códigos: <strong>{codes}</strong>
          </p>
        </>
      )}
    </Modal>
  );
}
