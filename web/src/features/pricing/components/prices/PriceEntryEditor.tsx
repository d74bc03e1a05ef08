// One supplier price in the sheet "Editar precios y costos": a simple change
// (new base cost and margins) or an advanced one (a template, the scheme of
// discounts and taxes, margins), and its summary.

import { useState } from 'react';
import { computePriceCosts } from '@/domain/pricing/compute-price-costs';
import type { Price } from '@/domain/pricing/price';
import { formatAmount, formatMoney } from '@/lib/format/money';
import type { PriceTemplateRecord } from '@/services/pricing/price-templates';
import { Button } from '@/ui/button';
import { CurrencyInput } from '@/ui/fields';
import { CostSchemeEditor } from '@/features/pricing/editor/CostSchemeEditor';
import { percentText } from '@/features/pricing/editor/percent-text';
import { ProfitMarginFields } from '@/features/pricing/editor/ProfitMarginFields';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { withPercent } from '../../logic/money-steps';
import { TemplateSelect } from '../TemplateSelect';

type EntryProps = { price: Price; original: Price | undefined; onChange: (next: Price) => void };

function BaseCostField({ price, onChange, id }: { price: Price; onChange: (next: Price) => void; id: string }) {
  const [text, setText] = useState(() => formatAmount(price.baseCost));
  return (
    <CurrencyInput
      id={id}
      label="Nuevo costo"
      placeholder="Ingrese el nuevo costo..."
      decimalsLimit={2}
      squared
      value={text}
      onValueChange={(typed) => {
        setText(typed);
        onChange({ ...price, baseCost: typed.trim() === '' ? '0' : typed });
      }}
    />
  );
}

function Summary({ price }: { price: Price }) {
  const costs = computePriceCosts(price, { variant: 'summary' });
  const line = (label: string, value: string, testId?: string) => (
    <div className="flex justify-between gap-3">
      <dt>{label}</dt>
      <dd className="tabular-nums" data-testid={testId}>{value}</dd>
    </div>
  );
  const gain = (margin: number) => `${percentText(margin)}% (+ ${formatMoney(withPercent(costs.finalCost, margin) - costs.finalCost)})`;
  return (
    <section className="grid gap-2 rounded-md bg-slate-50 p-3 text-sm dark:bg-slate-900" aria-label="Resumen">
      <h4 className="font-semibold">Resumen</h4>
      <dl className="grid gap-1">
        {line('Total costo base:', formatMoney(costs.finalCost), 'summary-final-cost')}
        {line('Porcentaje de ganancia minorista:', gain(costs.profitMargin))}
        {line('Porcentaje de ganancia mayorista:', gain(costs.wholesalerProfitMargin))}
        {line('Precio final minorista:', formatMoney(withPercent(costs.finalCost, costs.profitMargin)), 'summary-retail')}
        {line('Precio final mayorista:', formatMoney(withPercent(costs.finalCost, costs.wholesalerProfitMargin)), 'summary-wholesale')}
      </dl>
    </section>
  );
}

function TemplateChoice({ price, original, onChange, onReplaced }: EntryProps & { onReplaced: () => void }) {
  const [chosen, setChosen] = useState('');
  const choose = (template: PriceTemplateRecord) => {
    setChosen(template.id);
    onChange({
      ...price,
      baseCost: template.baseCost,
      profitMargin: template.profitMargin,
      wholesalerProfitMargin: template.wholesalerProfitMargin,
      appliedDiscounts: template.appliedDiscounts ?? [],
      appliedTaxes: template.appliedTaxes ?? [],
      appliedExtraDiscounts: template.appliedExtraDiscounts ?? [],
    });
    onReplaced();
  };
  return (
    <div className="flex flex-wrap items-end gap-2">
      <TemplateSelect value={chosen} onChoose={choose} />
      {chosen && original && (
        <Button
          variant="outline"
          size="sm"
          onClick={() => {
            setChosen('');
            onChange(original);
            onReplaced();
          }}
        >
          Quitar plantilla
        </Button>
      )}
    </div>
  );
}

export function PriceEntryEditor({ price, original, onChange }: EntryProps) {
  // A template or "Quitar plantilla" replaces the base cost: the typed text starts again from it.
  const [version, setVersion] = useState(0);
  const costs = computePriceCosts(price, { variant: 'summary' });
  const margins = (
    <ProfitMarginFields
      profitMargin={costs.profitMargin}
      wholesalerProfitMargin={costs.wholesalerProfitMargin}
      finalCost={costs.finalCost}
      onChange={(next) => onChange({ ...price, ...next })}
    />
  );
  return (
    <div className="grid gap-3">
      <p className="text-sm">Selecciona si quieres modificar los precios de manera Simple o Avanzada para continuar:</p>
      <Tabs defaultValue="simple" className="grid gap-3">
        <TabsList>
          <TabsTrigger value="simple">Modificación simple</TabsTrigger>
          <TabsTrigger value="advanced">Modificación avanzada</TabsTrigger>
        </TabsList>
        <TabsContent value="simple" className="grid gap-3">
          <h4 className="font-medium">Definir costo base</h4>
          <BaseCostField key={`simple-${version}`} id={`new-cost-${price.id}`} price={price} onChange={onChange} />
          <h4 className="font-medium">Porcentajes de ganancia</h4>
          {margins}
        </TabsContent>
        <TabsContent value="advanced" className="grid gap-3">
          <TemplateChoice price={price} original={original} onChange={onChange} onReplaced={() => setVersion((current) => current + 1)} />
          <h4 className="font-medium">Definir costo base</h4>
          <BaseCostField key={`advanced-${version}`} id={`new-cost-advanced-${price.id}`} price={price} onChange={onChange} />
          <h4 className="font-medium">Definir impuestos y descuentos</h4>
          <CostSchemeEditor value={price} onChange={onChange} />
          <h4 className="font-medium">Porcentajes de ganancia</h4>
          {margins}
        </TabsContent>
      </Tabs>
      <Summary price={price} />
    </div>
  );
}
