// "Tabla de medidas": headers and rows of texts, for products with sizes.

import { Plus, Trash2, X } from 'lucide-react';
import type { SizeChart } from '@/services/catalog/product-record';
import { Button } from '@/ui/button';
import { createdSizeChart, emptySizeChart, withCell, withColumn, withHeader, withoutColumn, withoutRow, withRow } from '../logic/size-chart';

const cell = 'h-8 w-24 rounded border border-slate-300 bg-white px-2 text-sm dark:border-slate-700 dark:bg-slate-950';

export function SizeChartEditor({ value, onChange }: { value: SizeChart; onChange: (chart: SizeChart) => void }) {
  if (value.headers.length === 0)
    return (
      <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => onChange(createdSizeChart())}>
        Crear tabla de medidas
      </Button>
    );
  return (
    <div className="grid gap-2">
      <div className="overflow-x-auto">
        <table className="text-sm">
          <thead>
            <tr>
              {value.headers.map((header, index) => (
                <th key={index} className="p-1">
                  <span className="flex items-center gap-1">
                    <input aria-label={`Encabezado ${index + 1}`} className={cell} placeholder={index === 0 ? 'Medida' : 'Talle'} value={header} onChange={(event) => onChange(withHeader(value, index, event.target.value))} />
                    <button type="button" aria-label={`Borrar columna ${index + 1}`} onClick={() => onChange(withoutColumn(value, index))}><X className="h-3 w-3" /></button>
                  </span>
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {value.rows.map((row, rowIndex) => (
              <tr key={rowIndex}>
                {row.map((text, column) => (
                  <td key={column} className="p-1">
                    <input aria-label={`Fila ${rowIndex + 1}, columna ${column + 1}`} className={cell} placeholder={column === 0 ? 'Ej: Pecho (cm)' : 'Ej: 92'} value={text} onChange={(event) => onChange(withCell(value, rowIndex, column, event.target.value))} />
                  </td>
                ))}
                <td>
                  <button type="button" aria-label={`Borrar fila ${rowIndex + 1}`} onClick={() => onChange(withoutRow(value, rowIndex))}><Trash2 className="h-4 w-4 text-red-600" /></button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <div className="flex flex-wrap gap-2">
        <Button type="button" variant="outline" size="sm" onClick={() => onChange(withColumn(value))}><Plus className="h-4 w-4" /> Columna</Button>
        <Button type="button" variant="outline" size="sm" onClick={() => onChange(withRow(value))}><Plus className="h-4 w-4" /> Fila</Button>
        <Button type="button" variant="ghost" size="sm" className="text-red-600" onClick={() => onChange(emptySizeChart)}><Trash2 className="h-4 w-4" /> Borrar tabla</Button>
      </div>
    </div>
  );
}
