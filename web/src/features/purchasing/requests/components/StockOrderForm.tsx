// The form of "Crear solicitud de compra" and "Editar solicitud de compra":
// supplier and shop, the asked products and the delivery day. The save runs
// once at a time; the page shows its outcome.

import { formatNumber } from '@/lib/format/numbers';
import { zodResolver } from '@hookform/resolvers/zod';
import { useMemo, useState } from 'react';
import { useForm } from 'react-hook-form';
import { ChosenItemsSection } from '@/features/purchasing/create/ChosenItemsSection';
import { ProductPickerDialog } from '@/features/purchasing/create/ProductPickerDialog';
import { localDayText } from '@/lib/format/dates';
import { formatMoney } from '@/lib/format/money';
import { stockOrderTotal } from '@/domain/purchasing/stock-order-figures';
import { Button, LoadingButton } from '@/ui/button';
import { FormSection } from '@/ui/FormSection';
import { DateField } from '@/ui/form-pieces/DateField';
import { SupplierChoiceField } from '@/ui/pickers/supplier-pickers';
import { WarehouseChoiceField } from '@/ui/pickers/warehouse-pickers';
import { toast } from '@/lib/toast/toast-queue';
import { alreadyAsked, requestFormSchema, requestItemFigures, type Chosen, type RequestForm } from '../logic/request-form';

export function StockOrderForm({ initial, saving, submitText, onSave }: { initial: RequestForm; saving: boolean; submitText: string; onSave: (form: RequestForm) => void }) {
  const today = localDayText(new Date());
  const schema = useMemo(() => requestFormSchema(today), [today]);
  const form = useForm<RequestForm>({ resolver: zodResolver(schema), defaultValues: initial });
  const [picking, setPicking] = useState<'supplier' | 'warehouse' | 'products' | null>(null);
  const { errors, isSubmitted } = form.formState;
  const values = form.watch();
  const set = <K extends keyof RequestForm>(key: K, value: RequestForm[K]) => form.setValue(key, value as never, { shouldValidate: isSubmitted, shouldDirty: true });
  // The items were priced for one supplier and stocked in one shop: another one starts them again.
  const choose = (key: 'supplier' | 'warehouse', chosen: Chosen | null) => {
    if (values[key]?.id !== chosen?.id) set('items', []);
    set(key, chosen);
    setPicking(null);
  };
  const figures = values.items.map(requestItemFigures);
  const errorTexts = [errors.supplier?.message, errors.warehouse?.message, errors.items?.message].filter(Boolean);

  return (
    <form className="grid gap-4" onSubmit={form.handleSubmit(onSave)} noValidate>
      <FormSection compact title="Proveedor y local">
        <div className="grid gap-4 sm:grid-cols-2">
          <SupplierChoiceField
            supplier={values.supplier}
            open={picking === 'supplier'}
            onOpenChange={(open) => setPicking(open ? 'supplier' : null)}
            onChange={(supplier) => choose('supplier', supplier && { id: supplier.id, name: supplier.name })}
          />
          <WarehouseChoiceField
            shop={values.warehouse}
            open={picking === 'warehouse'}
            onOpenChange={(open) => setPicking(open ? 'warehouse' : null)}
            onChange={(shop) => choose('warehouse', shop && { id: shop.id, name: shop.name })}
          />
        </div>
      </FormSection>
      <ChosenItemsSection
        ready={Boolean(values.supplier && values.warehouse)}
        items={figures}
        rowTestId="request-item"
        figures={(item) => (
          <div className="grid gap-x-4 gap-y-1 text-slate-600 sm:grid-cols-3 dark:text-slate-400">
            <span>
              Costo base: <span className="font-semibold text-slate-900 dark:text-slate-100">{formatMoney(item.costWithDiscountsWithoutTaxes)}</span>
            </span>
            <span>
              Cantidad: <span className="font-semibold text-slate-900 dark:text-slate-100">{formatNumber(item.stockOrderQuantity)}</span>
            </span>
            <span>
              Costo final: <span className="font-semibold text-slate-900 dark:text-slate-100">{formatMoney(item.finalCost)}</span>
            </span>
          </div>
        )}
        onRemove={(item) => set('items', values.items.filter((entry) => entry.newId !== item.newId))}
      >
        <div className="flex flex-wrap items-center justify-between gap-2">
          <Button type="button" variant="outline" size="sm" onClick={() => setPicking('products')}>
            {values.items.length ? 'Agregar otro producto' : 'Agregar producto'}
          </Button>
          <span className="text-sm">
            Monto total: <span className="font-semibold" data-testid="request-total">{formatMoney(stockOrderTotal(figures))}</span>
          </span>
        </div>
        {values.supplier && values.warehouse && (
          <ProductPickerDialog
            open={picking === 'products'}
            onOpenChange={(open) => setPicking(open ? 'products' : null)}
            supplier={values.supplier}
            warehouse={values.warehouse}
            items={values.items}
            quantityKind="request"
            onAdd={(item) => {
              const items = form.getValues('items');
              if (alreadyAsked(items, item)) {
                toast({ variant: 'destructive', title: 'Producto ya agregado', description: 'El producto ya fue agregado a la orden' });
                return false;
              }
              set('items', [...items, item]);
            }}
          />
        )}
      </ChosenItemsSection>
      <FormSection compact title="Fecha de entrega">
        <div className="grid max-w-xs gap-1">
          <DateField label="Fecha de entrega" placeholder="Fecha de entrega..." min={today} value={values.deliveryDay} onChange={(day) => set('deliveryDay', day)} />
          {errors.deliveryDay && <p className="text-sm text-red-600">{errors.deliveryDay.message}</p>}
        </div>
      </FormSection>
      <div className="grid justify-items-end gap-2 border-t border-slate-200 pt-4 dark:border-slate-800">
        {errorTexts.length > 0 && (
          <ul className="grid justify-items-end gap-1 text-sm text-red-600" aria-label="Falta completar">
            {errorTexts.map((text) => (
              <li key={text}>{text}</li>
            ))}
          </ul>
        )}
        <LoadingButton type="submit" loading={saving}>
          {submitText}
        </LoadingButton>
      </div>
    </form>
  );
}
