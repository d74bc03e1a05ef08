// "Seleccionar plantilla:": the business's price templates to apply, or
// "No hay plantillas disponibles" and nothing to choose.

import type { PriceTemplateRecord } from '@/services/pricing/price-templates';
import { usePriceTemplates } from '@/services/pricing/price-templates';

export function TemplateSelect({ value, onChoose }: { value: string; onChoose: (template: PriceTemplateRecord) => void }) {
  const templates = usePriceTemplates({ hasPagination: false });
  if (templates.query.isError) return <p className="text-sm text-red-700">Ocurrió un error al traer los templates</p>;
  const none = !templates.query.isLoading && templates.items.length === 0;
  return (
    <label className="grid flex-1 gap-1 text-sm font-medium">
      Seleccionar plantilla:
      <select
        className="h-9 rounded-md border border-slate-300 bg-white px-3 text-sm font-normal dark:border-slate-700 dark:bg-slate-950"
        value={value}
        disabled={none || templates.query.isLoading}
        onChange={(event) => {
          const template = templates.items.find((entry) => entry.id === event.target.value);
          if (template) onChoose(template);
        }}
      >
        <option value="" disabled>
          {none ? 'No hay plantillas disponibles' : 'Seleccionar plantilla...'}
        </option>
        {templates.items.map((template) => (
          <option key={template.id} value={template.id}>
            {template.name}
          </option>
        ))}
      </select>
    </label>
  );
}
