// The chosen kind's settings: its help, its rules (added one after another,
// each once the last is complete) and its figures.

import { Plus, X } from 'lucide-react';
import { Button } from '@/ui/button';
import { Input } from '@/ui/input';
import { clearedValue, kindSections, type ConfigField } from '../../logic/kind-sections';
import { emptyRule, readConfiguration, type PromotionFormValues } from '../../logic/promotion-form';

function ConfigInput({ field, value, onChange }: { field: { label: string; kind: ConfigField['kind']; placeholder?: string }; value: string; onChange: (text: string) => void }) {
  return (
    <Input
      squared
      label={field.label}
      aria-label={field.label}
      inputMode={field.kind === 'units' ? 'numeric' : 'decimal'}
      kind={field.kind === 'money' ? 'currency' : undefined}
      endAdornment={field.kind === 'percent' ? '%' : undefined}
      helperText={field.kind === 'money' ? 'Utilice una coma (,) para separar los decimales' : undefined}
      placeholder={field.placeholder}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}

export function KindSection({ values, onChange }: { values: PromotionFormValues; onChange: (next: PromotionFormValues) => void }) {
  if (values.discountType === '-1') return null;
  const section = kindSections[values.discountType];
  const config = values.configuration ?? {};
  const setConfig = (patch: Partial<NonNullable<PromotionFormValues['configuration']>>) => onChange({ ...values, configuration: { ...config, ...patch } });
  const rules = config.rules ?? [{ ...emptyRule }];
  const lastComplete = readConfiguration(values.discountType, { ...config, refundLimit: '0', rules: rules.slice(-1) }) !== undefined;
  return (
    <div className="grid gap-3 rounded-md bg-slate-50 p-4 dark:bg-slate-900">
      {section.help.map((line) => (
        <p key={line} className="text-sm text-slate-600 dark:text-slate-400">{line}</p>
      ))}
      {section.rules &&
        rules.map((rule, index) => (
          <fieldset key={index} className="grid gap-2 rounded-md border border-slate-200 bg-white p-3 dark:border-slate-700 dark:bg-slate-950">
            <legend className="flex items-center gap-2 px-1 text-sm font-semibold">
              Regla {index + 1}
              {index > 0 && (
                <button type="button" aria-label={`Quitar regla ${index + 1}`} onClick={() => setConfig({ rules: rules.filter((_, at) => at !== index) })} className="text-slate-400 hover:text-red-600">
                  <X className="h-4 w-4" aria-hidden />
                </button>
              )}
            </legend>
            <div className="grid items-start gap-3 sm:grid-cols-2">
              <ConfigInput field={section.rules!.threshold} value={rule.greaterThan} onChange={(text) => setConfig({ rules: rules.map((entry, at) => (at === index ? { ...entry, greaterThan: text } : entry)) })} />
              <ConfigInput field={{ label: 'Porcentaje de descuento sobre el total:', kind: 'percent' }} value={rule.percentDiscount} onChange={(text) => setConfig({ rules: rules.map((entry, at) => (at === index ? { ...entry, percentDiscount: text } : entry)) })} />
            </div>
          </fieldset>
        ))}
      {section.rules && (
        <div>
          <Button type="button" variant="outline" size="sm" disabled={!lastComplete} onClick={() => setConfig({ rules: [...rules, { ...emptyRule }] })}>
            <Plus className="h-4 w-4" aria-hidden />
            Agregar otra regla
          </Button>
        </div>
      )}
      <div className="grid items-start gap-3 sm:grid-cols-2">
        {section.fields.map((field) => (
          <ConfigInput key={field.key} field={field} value={config[field.key] ?? ''} onChange={(text) => setConfig({ [field.key]: clearedValue(field.key, text) })} />
        ))}
      </div>
    </div>
  );
}
