// "Dimensiones del producto" and "Tabla de medidas": shown only in the
// online store.

import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { SwitchRow } from '@/ui/switch';
import type { DimensionFields } from '../logic/product-payloads';
import type { FormProps } from './ProductFormSections';
import { SizeChartEditor } from './SizeChartEditor';

export function DimensionsSection({ values, set, errors }: FormProps) {
  const fields = values.dimension;
  const change = (key: keyof DimensionFields, text: string) => set('dimension', { ...fields, [key]: text });
  const error = (key: keyof DimensionFields) => (errors[`dimension.${key}`] ? [errors[`dimension.${key}`]!] : []);
  const unit = fields.unit || 'cm';
  return (
    <>
      <FormSection title="Dimensiones del producto">
        <SwitchRow id="product-dimensions" label="El producto tiene dimensiones" checked={values.withDimensions} onCheckedChange={(on) => set('withDimensions', on)} />
        <p className="text-sm text-slate-500">Estas dimensiones son solo para mostrar en tu tienda online. No afectan el inventario, reportes ni productos sueltos.</p>
        {values.withDimensions && (
          <div className="grid gap-3 md:grid-cols-4">
            <div className="flex items-end gap-2">
              <Input squared id="dimension-weight" label="Peso" inputMode="decimal" placeholder="500" value={fields.weight} onChange={(event) => change('weight', event.target.value)} errors={error('weight')} />
              <select aria-label="Unidad de peso" value={fields.weightUnit} onChange={(event) => change('weightUnit', event.target.value)} className="h-9 rounded-md border border-slate-300 bg-white px-2 text-sm dark:border-slate-700 dark:bg-slate-950">
                <option value="gr">gr</option>
                <option value="kg">kg</option>
              </select>
            </div>
            <Input squared id="dimension-height" label={`Alto (${unit})`} inputMode="decimal" placeholder="20" value={fields.height} onChange={(event) => change('height', event.target.value)} errors={error('height')} />
            <Input squared id="dimension-width" label={`Ancho (${unit})`} inputMode="decimal" placeholder="15" value={fields.width} onChange={(event) => change('width', event.target.value)} errors={error('width')} />
            <Input squared id="dimension-depth" label={`Profundidad (${unit})`} inputMode="decimal" placeholder="10" value={fields.depth} onChange={(event) => change('depth', event.target.value)} errors={error('depth')} />
          </div>
        )}
      </FormSection>
      <FormSection title="Tabla de medidas" hint="Ideal para productos con talles o variaciones de medida. Se muestra en la pagina del producto en tu tienda online.">
        <SizeChartEditor value={values.sizeChart} onChange={(chart) => set('sizeChart', chart)} />
      </FormSection>
    </>
  );
}
