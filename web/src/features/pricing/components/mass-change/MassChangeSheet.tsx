// The sheet of one property of a mass change. Every change of type,
// operation or typed value works each selected price again from its original.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { emptyScheme, type CostScheme } from '@/domain/pricing/price';
import type { PriceTemplateRecord } from '@/services/pricing/price-templates';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { CurrencyInput } from '@/ui/fields';
import { InfoDialog } from '@/ui/dialogs';
import { Input } from '@/ui/input';
import { CostSchemeEditor } from '@/features/pricing/editor/CostSchemeEditor';
import { Sheet } from '@/ui/sheet';
import { changedFields, type MoneyOrPercentage, type Operation, type PropThatChange } from '../../logic/mass-change';
import { exampleBaseCost, withScheme } from '../../logic/mass-scheme';
import { useEditPricesStore } from '../../stores/edit-prices-store';
import { TemplateSelect } from '../TemplateSelect';
import { massChangePath } from './MassChangeSelectPage';

const titles: Record<PropThatChange, string> = {
  baseCost: 'Editar costo base',
  profitMargin: 'Editar procentaje de ganancia',
  wholesalerProfitMargin: 'Editar procentaje de ganancia',
  discountsAndTaxes: 'Editar impuestos y descuentos',
};

function Choice<T extends string>({ label, options, value, onChange }: { label: string; options: { value: T; label: string }[]; value: T | undefined; onChange: (value: T) => void }) {
  return (
    <div className="flex flex-wrap gap-2" role="radiogroup" aria-label={label}>
      {options.map((option) => (
        <button
          key={option.value}
          type="button"
          role="radio"
          aria-checked={value === option.value}
          onClick={() => onChange(option.value)}
          className={cn('rounded-md border px-3 py-1.5 text-sm', value === option.value ? 'border-sky-500 bg-sky-50 text-sky-800 dark:bg-sky-950 dark:text-sky-200' : 'border-slate-300 dark:border-slate-700')}
        >
          {option.label}
        </button>
      ))}
    </div>
  );
}

function useRecompute() {
  const oldPrices = useEditPricesStore((state) => state.oldPrices);
  const setEditPrices = useEditPricesStore((state) => state.setEditPrices);
  return (prop: PropThatChange, kind: MoneyOrPercentage, operation: Operation, typed: string) =>
    setEditPrices(oldPrices.map((original) => ({ ...original, ...changedFields(original, { prop, kind, operation, typed }) })));
}

function ValueSheetBody({ prop }: { prop: Exclude<PropThatChange, 'discountsAndTaxes'> }) {
  const moneyOrPercentage = useEditPricesStore((state) => state.moneyOrPercentage);
  const operation = useEditPricesStore((state) => state.addOrSubstract);
  const typed = useEditPricesStore((state) => String(state.newValues[prop]));
  const recompute = useRecompute();
  const kind = prop === 'baseCost' ? (moneyOrPercentage ?? 'percentage') : 'percentage';
  const shownTyped = typed === '0' ? '' : typed;
  const update = (next: { kind?: MoneyOrPercentage; operation?: Operation; typed?: string }) => {
    const nextKind = next.kind ?? kind;
    // Replacing a base cost is offered in money only.
    const nextOperation = nextKind === 'percentage' && (next.operation ?? operation) === 'replace' ? 'add' : (next.operation ?? operation);
    const nextTyped = next.typed ?? (next.kind && next.kind !== kind ? '' : shownTyped);
    const store = useEditPricesStore.getState();
    if (prop === 'baseCost') store.setMoneyOrPercentage(nextKind);
    store.setAddOrSubstract(nextOperation);
    store.setNewValues({ [prop]: nextTyped === '' ? '0' : nextTyped });
    recompute(prop, nextKind, nextOperation, nextTyped);
  };
  const operations: { value: Operation; label: string }[] = [
    { value: 'add', label: 'Sumar' },
    { value: 'reduce', label: 'Restar' },
    ...(prop !== 'baseCost' || kind === 'money' ? [{ value: 'replace' as const, label: 'Reemplazar' }] : []),
  ];
  const percentField = (label: string, placeholder: string, id: string) => (
    <Input id={id} label={label} placeholder={placeholder} inputMode="decimal" squared value={shownTyped} onChange={(event) => update({ typed: event.target.value.replace('.', ',') })} />
  );
  // Flex columns, not grids: WebKit lays out and paints every item of a grid again when anything in it changes.
  return (
    <div className="flex flex-col gap-4">
      {prop === 'baseCost' && (
        <section className="flex flex-col gap-2">
          <h3 className="font-medium">Selecciona un tipo</h3>
          <p className="text-sm text-slate-500">Elige si quieres modificar el costo base en dinero o porcentaje.</p>
          <Choice label="Tipo" value={kind} onChange={(value) => update({ kind: value })} options={[{ value: 'money', label: 'Dinero ($)' }, { value: 'percentage', label: 'Porcentaje (%)' }]} />
        </section>
      )}
      <section className="flex flex-col gap-2">
        <h3 className="font-medium">Selecciona una operación</h3>
        {prop === 'baseCost' && <p className="text-sm text-slate-500">Elige si quieres sumar, restar o reemplazar el costo base.</p>}
        <Choice label="Operación" value={operation} onChange={(value) => update({ operation: value })} options={operations} />
      </section>
      {prop === 'baseCost' ? (
        kind === 'money' ? (
          <CurrencyInput id="mass-new-value" label="Nuevo costo" placeholder="Monto del nuevo costo base..." decimalsLimit={2} squared value={shownTyped} onValueChange={(text) => update({ typed: text })} />
        ) : (
          percentField('Nuevo costo', 'Porcentaje del nuevo costo base...', 'mass-new-value')
        )
      ) : prop === 'profitMargin' ? (
        percentField('Nuevo porcentaje de ganancia', 'Ingrese el nuevo porcentaje de ganancia...', 'mass-new-value')
      ) : (
        percentField('Nuevo porcentaje de ganancia mayorista', 'Ingrese el nuevo porcentaje de ganancia mayorista...', 'mass-new-value')
      )}
    </div>
  );
}

const exampleInfo = (
  <div className="grid gap-2">
    <p>El costo base mostrado ($1.000) es solo un ejemplo para que puedas ver cómo se aplican los impuestos y descuentos. No representa el costo real de tus productos.</p>
    <p>Cuando guardes los cambios, el nuevo esquema de impuestos y descuentos se aplicará a todos los productos seleccionados, manteniendo sus costos base originales.</p>
    <p>Si necesitas modificar el costo base o la ganancia de los productos, vuelve atrás y elige la opción correspondiente.</p>
  </div>
);

function SchemeSheetBody() {
  const oldPrices = useEditPricesStore((state) => state.oldPrices);
  const setEditPrices = useEditPricesStore((state) => state.setEditPrices);
  const setNewValues = useEditPricesStore((state) => state.setNewValues);
  const [example, setExample] = useState<CostScheme>(() => emptyScheme(exampleBaseCost));
  const [infoOpen, setInfoOpen] = useState(false);
  const [template, setTemplate] = useState('');
  const apply = (scheme: CostScheme) => {
    setExample(scheme);
    setNewValues({ appliedDiscounts: scheme.appliedDiscounts, appliedTaxes: scheme.appliedTaxes, appliedExtraDiscounts: scheme.appliedExtraDiscounts });
    setEditPrices(oldPrices.map((original) => withScheme(original, scheme)));
  };
  const chooseTemplate = (chosen: PriceTemplateRecord) => {
    setTemplate(chosen.id);
    apply({ baseCost: exampleBaseCost, appliedDiscounts: chosen.appliedDiscounts ?? [], appliedTaxes: chosen.appliedTaxes ?? [], appliedExtraDiscounts: chosen.appliedExtraDiscounts ?? [] });
  };
  return (
    <div className="grid gap-4">
      <p className="flex items-center gap-2 text-sm">
        Costo base de ejemplo: <strong>$1.000</strong>
        <Button variant="link" size="sm" onClick={() => setInfoOpen(true)}>
          ¿Qué es esto?
        </Button>
      </p>
      <InfoDialog open={infoOpen} onOpenChange={setInfoOpen} title="el costo base de ejemplo" body={exampleInfo} />
      <p className="rounded-md bg-amber-50 p-3 text-sm text-amber-900 dark:bg-amber-950 dark:text-amber-100">
        Atención: Al crear un nuevo esquema de impuestos y descuentos, se reemplazarán los esquemas existentes en todos los precios seleccionados.
      </p>
      <TemplateSelect value={template} onChoose={chooseTemplate} />
      <CostSchemeEditor value={example} onChange={apply} rounded bareBaseStageNames />
    </div>
  );
}

export function MassChangeSheet() {
  const navigate = useNavigate();
  const prop = useEditPricesStore((state) => state.propThatChange);
  const oldPrices = useEditPricesStore((state) => state.oldPrices);
  const setEditPrices = useEditPricesStore((state) => state.setEditPrices);
  const setPropThatChange = useEditPricesStore((state) => state.setPropThatChange);
  const setNewValues = useEditPricesStore((state) => state.setNewValues);
  const cancel = () => {
    setEditPrices(oldPrices);
    setNewValues({ baseCost: '0', appliedDiscounts: [], appliedTaxes: [], appliedExtraDiscounts: [], profitMargin: '0', wholesalerProfitMargin: '0' });
    setPropThatChange(undefined);
  };
  return (
    <Sheet open={prop !== undefined} onOpenChange={(open) => !open && cancel()} side="right" title={prop ? titles[prop] : 'Editar'} className="w-full max-w-xl">
      {prop && (
        <div className="flex h-full flex-col">
          <h2 className="border-b border-slate-200 p-5 pr-10 text-lg font-semibold dark:border-slate-800">{titles[prop]}</h2>
          <div className="flex-1 overflow-y-auto p-5">{prop === 'discountsAndTaxes' ? <SchemeSheetBody /> : <ValueSheetBody prop={prop} />}</div>
          <footer className="flex justify-end gap-2 border-t border-slate-200 p-5 dark:border-slate-800">
            <Button variant="outline" onClick={cancel}>
              Cancelar
            </Button>
            <Button onClick={() => navigate(`${massChangePath}/modificar-seleccionados/vista-previa`)}>Ir a vista previa</Button>
          </footer>
        </div>
      )}
    </Sheet>
  );
}
