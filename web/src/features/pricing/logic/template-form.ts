// The creation form of a price template: its values, the checks and the body
// the core service takes.

import { z } from 'zod';
import type { DiscountEntry, ExtraDiscountEntry, TaxEntry } from '@/domain/pricing/price';
import { formatAmount, parseMoney } from '@/lib/format/money';
import { readPercent } from '@/lib/format/percent';
import type { PriceTemplateBody } from '@/services/pricing/price-templates';
import { templateAmountText } from './template-figures';

export type TemplateFormValues = {
  name: string;
  /** As typed, "1.234,56". */
  baseCost: string;
  appliedDiscounts: DiscountEntry[];
  appliedTaxes: TaxEntry[];
  appliedExtraDiscounts: ExtraDiscountEntry[];
  profitMargin: string;
  wholesalerProfitMargin: string;
};

export const emptyTemplateForm: TemplateFormValues = {
  name: '',
  baseCost: '0',
  appliedDiscounts: [],
  appliedTaxes: [],
  appliedExtraDiscounts: [],
  profitMargin: '',
  wholesalerProfitMargin: '',
};

const isAmount = (text: string) => /^\d{1,3}(\.\d{3})*(,\d{0,2})?$|^\d+(,\d{0,2})?$/.test(text.trim());

const margin = z
  .string()
  .refine((text) => text.trim() === '' || readPercent(text) !== undefined, 'Debe ser un número')
  .refine((text) => readPercent(text) === undefined || (readPercent(text) ?? 0) > 0, 'El porcentaje debe ser mayor a 0');

export const templateFormSchema: z.ZodType<TemplateFormValues, TemplateFormValues> = z.object({
  name: z.string().trim().min(1, 'Este campo es obligatorio'),
  baseCost: z.string().refine(isAmount, 'Debe ser un número'),
  appliedDiscounts: z.array(z.custom<DiscountEntry>()),
  appliedTaxes: z.array(z.custom<TaxEntry>()),
  appliedExtraDiscounts: z.array(
    z.custom<ExtraDiscountEntry>().superRefine((extra, ctx) => {
      if (!String(extra?.name ?? '').trim()) ctx.addIssue({ code: 'custom', path: ['name'], message: 'El nombre del descuento extra es obligatorio' });
    }),
  ),
  profitMargin: margin,
  wholesalerProfitMargin: margin,
});

/** "Crear plantilla" is held while the name, the base cost or a margin is empty or 0. */
export function canCreateTemplate(values: Pick<TemplateFormValues, 'name' | 'baseCost' | 'profitMargin' | 'wholesalerProfitMargin'>): boolean {
  return Boolean(values.name.trim()) && parseMoney(values.baseCost) > 0 && (readPercent(values.profitMargin) ?? 0) > 0 && (readPercent(values.wholesalerProfitMargin) ?? 0) > 0;
}

export function templateBody(values: TemplateFormValues): PriceTemplateBody {
  return {
    name: values.name.trim(),
    baseCost: templateAmountText(parseMoney(values.baseCost)),
    appliedDiscounts: values.appliedDiscounts,
    appliedExtraDiscounts: values.appliedExtraDiscounts.map((extra) => ({ ...extra, baseCost: formatAmount(parseMoney(extra.baseCost)) })),
    appliedTaxes: values.appliedTaxes,
    profitMargin: readPercent(values.profitMargin) ?? 0,
    wholesalerProfitMargin: readPercent(values.wholesalerProfitMargin) ?? 0,
  };
}
