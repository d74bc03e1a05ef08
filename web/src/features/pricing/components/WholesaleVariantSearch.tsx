// The "Agregar productos" tab of a wholesale plan: variants found with the
// product filters, each opening to its supplier prices, where the seller may
// set a custom rate or price before "Agregar".

import { X } from 'lucide-react';
import { useState, type KeyboardEvent } from 'react';
import { formatMoney, parseMoney, toCents } from '@/lib/format/money';
import { useVariants, type Variant } from '@/services/catalog/catalog-lists';
import { variantLabel } from '@/services/catalog/catalog-text';
import { productFilterKey, useProductFilters, variantFilterOperators } from '@/services/catalog/product-filters';
import { variantPriceFields } from '@/services/pricing/pricing-reads';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { SpinnerBox } from '@/ui/feedback';
import { Checkbox, CurrencyInput } from '@/ui/fields';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { BrandsDialog, SuppliersDialog } from '@/ui/pickers/catalog-pickers';
import { toast } from '@/lib/toast/toast-queue';
import { percentText } from '../logic/rate-rule-form';
import { addVariant, type FoundVariant, type WholesalePlanFormValues } from '../logic/wholesale-plan-form';
import { refusalHints } from '../logic/wholesale-texts';
import { activeSupplierPrices, noRateChoice, rateFromPrice, wholesaleRefusals, type VariantPriceRow, type VariantRateChoice } from '../logic/wholesale-variant';

type PricedVariant = Variant & FoundVariant;

const belowCostText = 'El precio personalizado debe ser mayor o igual al costo final';

function SupplierRate({ row, choice, inherited, onChange }: { row: VariantPriceRow; choice: VariantRateChoice['perSupplier'][string]; inherited: string; onChange: (next: VariantRateChoice['perSupplier'][string]) => void }) {
  const finalCost = Number(row.finalCost ?? 0);
  const byPrice = choice?.kind === 'price';
  const price = byPrice && choice.text.trim() ? parseMoney(choice.text) : undefined;
  const below = price !== undefined && toCents(price) < toCents(finalCost);
  const name = row.rel_supplier?.name ?? 'Proveedor';
  return (
    <li className="grid gap-2 rounded-md border border-slate-100 p-3 dark:border-slate-800" data-testid="wholesale-supplier">
      <p className="text-sm">
        <span className="font-medium">{name}</span> <span className="text-slate-500">(Costo final: {formatMoney(finalCost)})</span>
      </p>
      <div className="grid items-start gap-3 sm:grid-cols-2">
        {byPrice ? (
          <CurrencyInput
            label="Precio personalizado"
            squared
            placeholder="Ingrese el precio..."
            value={choice.text}
            decimalsLimit={2}
            onValueChange={(text) => onChange({ kind: 'price', text })}
            errors={below ? [belowCostText] : []}
            helperText={price !== undefined && !below && finalCost > 0 ? `Porcentaje resultante: ${percentText(rateFromPrice(price, finalCost))}%` : undefined}
          />
        ) : (
          <Input label="Porcentaje (%)" squared inputMode="decimal" endAdornment="%" placeholder={inherited} aria-label={`Porcentaje de ${name}`} value={choice?.text ?? ''} onChange={(event) => onChange({ kind: 'rate', text: event.target.value })} />
        )}
        <label className="flex items-center gap-2 pt-7 text-sm">
          <Checkbox checked={byPrice} onCheckedChange={(checked) => onChange(checked === true ? { kind: 'price', text: '' } : undefined)} />
          Calcular en base a un precio personalizado
        </label>
      </div>
    </li>
  );
}

function VariantEntry({ variant, values, onChange, onAdded }: { variant: PricedVariant; values: WholesalePlanFormValues; onChange: (next: WholesalePlanFormValues) => void; onAdded: () => void }) {
  const [choice, setChoice] = useState<VariantRateChoice>(noRateChoice);
  const [hint, setHint] = useState<string | null>(null);
  const prices = activeSupplierPrices(variant.rel_prices);
  const held = values.variants.some((group) => group.variantId === variant.id);
  const inherited = choice.useCustomRate ? choice.customRate : values.rate;
  const set = (patch: Partial<VariantRateChoice>) => {
    setHint(null);
    setChoice((current) => ({ ...current, ...patch }));
  };
  const add = () => {
    const result = addVariant(values, variant, prices, choice);
    if ('refusal' in result) {
      if (result.refusal === wholesaleRefusals.duplicate) toast({ title: 'Producto duplicado', description: wholesaleRefusals.duplicate, variant: 'destructive' });
      setHint(refusalHints[result.refusal] ?? result.refusal);
      return;
    }
    onChange(result.values);
    setChoice(noRateChoice);
    onAdded();
    toast({ title: 'Producto agregado', description: 'El producto ha sido agregado a la lista de productos.', variant: 'success' });
  };
  return (
    <AccordionItem value={variant.id} data-testid="wholesale-variant" className="rounded-lg border border-slate-200 px-3 dark:border-slate-800">
      <AccordionTrigger>
        <span className="flex flex-1 items-center gap-2 text-left text-sm">
          <span className="font-medium">
            {variant.product.title} - {variantLabel(variant.combination)}
          </span>
          {held && <Badge variant="success-outline" className="mr-3 ml-auto">Agregado</Badge>}
        </span>
      </AccordionTrigger>
      <AccordionContent className="grid gap-3">
        <div className="text-sm text-slate-600 dark:text-slate-400">
          <p>Cuando agregues el producto, usará el porcentaje de ganancia del plan por defecto.</p>
          <p>Si eliges un porcentaje personalizado, se aplicará ese en su lugar.</p>
        </div>
        <div className="grid items-start gap-3 sm:grid-cols-2">
          <label className="flex items-center gap-2 pt-2 text-sm">
            <Checkbox checked={choice.useCustomRate} onCheckedChange={(checked) => set({ useCustomRate: checked === true })} />
            Usar porcentaje personalizado
          </label>
          {choice.useCustomRate && <Input label="Porcentaje de ganancia personalizado" squared inputMode="decimal" endAdornment="%" value={choice.customRate} onChange={(event) => set({ customRate: event.target.value })} />}
        </div>
        <p className="text-sm font-medium">Proveedores:</p>
        {prices.length === 0 ? (
          <p className="text-sm text-slate-500">{refusalHints[wholesaleRefusals.noPrices]}</p>
        ) : (
          <ul className="grid gap-2">
            {prices.map((row) => (
              <SupplierRate key={row.id} row={row} inherited={inherited} choice={choice.perSupplier[row.supplierId]} onChange={(next) => set({ perSupplier: { ...choice.perSupplier, [row.supplierId]: next } })} />
            ))}
          </ul>
        )}
        <div className="flex items-center justify-end gap-3 pb-2">
          {hint && (
            <p role="status" className="text-sm text-amber-700">
              {hint}
            </p>
          )}
          <Button type="button" size="sm" variant={held ? 'outline' : 'default'} onClick={add}>
            {held ? 'Agregado' : 'Agregar'}
          </Button>
        </div>
      </AccordionContent>
    </AccordionItem>
  );
}

function keepEnterFromPlan(event: KeyboardEvent<HTMLElement>) {
  if (event.key === 'Enter' && event.target instanceof HTMLInputElement) event.preventDefault();
}

export function WholesaleVariantSearch({ values, onChange }: { values: WholesalePlanFormValues; onChange: (next: WholesalePlanFormValues) => void }) {
  const productFilters = useProductFilters();
  const [opened, setOpened] = useState('');
  const { filters, dialogs, toggleDialog, updateFilter, removeFilter } = productFilters;
  const anyFilter = !productFilters.hasNoFilters;
  const search = productFilters.debouncedValue.trim();
  const list = useVariants<PricedVariant>({
    operators: [...variantFilterOperators(filters), { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    extraKey: productFilterKey(filters, ''),
    extraFields: variantPriceFields,
    search: search || undefined,
    enabled: anyFilter,
  });
  const chips = [
    ...filters.suppliers.map((supplier) => ({ key: `s-${supplier.supplierId}`, text: `Proveedor: ${supplier.name}`, remove: () => removeFilter('suppliers', supplier.supplierId) })),
    ...filters.brands.map((brand) => ({ key: `b-${brand.id}`, text: `Marca: ${brand.name}`, remove: () => removeFilter('brands', brand.id) })),
  ];
  return (
    // The tab sits inside the plan's form, and a stored plan's form is always
    // complete: Enter in the search or in a rate would save the whole plan
    // while the seller is still choosing products.
    <div className="grid gap-3" onKeyDown={keepEnterFromPlan}>
      <div className="flex flex-wrap items-center gap-2">
        <Input kind="search" className="max-w-sm" placeholder="Buscar un producto..." aria-label="Buscar un producto" value={productFilters.inputValue} onChange={productFilters.handleInputChange} onClear={() => productFilters.handleInputChange('')} />
        <Button type="button" variant="outline" size="sm" onClick={() => toggleDialog('suppliers')}>
          Proveedores
        </Button>
        <Button type="button" variant="outline" size="sm" onClick={() => toggleDialog('brands')}>
          Marcas
        </Button>
      </div>
      {chips.length > 0 && (
        <ul className="flex flex-wrap gap-2" aria-label="Filtros">
          {chips.map((chip) => (
            <li key={chip.key}>
              <Badge variant="info-outline" className="gap-1">
                {chip.text}
                <button type="button" aria-label={`Quitar ${chip.text}`} onClick={chip.remove}>
                  <X className="h-3 w-3" aria-hidden />
                </button>
              </Badge>
            </li>
          ))}
        </ul>
      )}
      {!anyFilter ? (
        <p className="py-6 text-center text-sm text-slate-500">Utiliza los filtros para buscar productos...</p>
      ) : list.query.isError ? (
        <MessageAlert message="Ha ocurrido un error al cargar los productos. Por favor, intenta nuevamente." />
      ) : list.query.isLoading || productFilters.isSearching ? (
        <SpinnerBox />
      ) : list.items.length === 0 ? (
        <p className="py-6 text-center text-sm text-slate-500">No se encontraron productos con los filtros seleccionados...</p>
      ) : (
        <>
          <Accordion type="single" collapsible value={opened} onValueChange={setOpened} className="grid gap-2">
            {list.items.map((variant) => (
              <VariantEntry key={variant.id} variant={variant} values={values} onChange={onChange} onAdded={() => setOpened('')} />
            ))}
          </Accordion>
          <ListPager pagination={list} />
        </>
      )}
      <SuppliersDialog
        open={dialogs.suppliers}
        onOpenChange={() => toggleDialog('suppliers')}
        held={[]}
        onApply={(picked) => updateFilter('suppliers', [...filters.suppliers, ...picked.filter(({ item }) => !filters.suppliers.some((held) => held.supplierId === item.id)).map(({ item }) => ({ supplierId: item.id, name: item.name }))])}
      />
      <BrandsDialog
        open={dialogs.brands}
        onOpenChange={() => toggleDialog('brands')}
        held={[]}
        onApply={(picked) => updateFilter('brands', [...filters.brands, ...picked.filter(({ item }) => !filters.brands.some((held) => held.id === item.id)).map(({ item }) => ({ id: item.id, name: item.name }))])}
      />
    </div>
  );
}
