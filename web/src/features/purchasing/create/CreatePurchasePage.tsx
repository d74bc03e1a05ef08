// "/compras/crear": a purchase from one supplier for one shop, its products,
// discounts, taxes, due dates and refunds, sent once with "Crear compra". A
// purchase request handed over through the purchase store fills the form and
// is named in the purchase.

import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useState } from 'react';
import { Link, useNavigate } from 'react-router';
import { errorText } from '@/lib/errors/error-text';
import { formatDay } from '@/lib/format/dates';
import { formatMoney } from '@/lib/format/money';
import { percentText } from '@/lib/format/percent';
import { useKeptDraft } from '@/lib/hooks/use-kept-draft';
import { invalidateStockReads } from '@/lib/mutations/invalidate-stock-reads';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { purchaseStore } from '@/features/purchasing/create/purchase-store';
import { purchaseFormErrors } from '@/domain/purchasing/purchase-body';
import { useUser } from '@/services/session/auth-store';
import { createPurchase } from '@/services/purchasing/purchase-writes';
import { MessageAlert } from '@/ui/alert';
import { LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { FormPageFaces } from '@/ui/form-page-faces';
import { FormSection } from '@/ui/FormSection';
import { KeptDraftNotice } from '@/ui/KeptDraftNotice';
import { Input } from '@/ui/input';
import { SupplierChoiceField } from '@/ui/pickers/supplier-pickers';
import { WarehouseChoiceField } from '@/ui/pickers/warehouse-pickers';
import { SwitchRow } from '@/ui/switch';
import { FigureRow } from './FigureRow';
import { DueDatesSection, ExtraDiscountsSection, InvoiceDiscountsSection, TaxesSection } from './PurchaseAdjustmentSections';
import { emptyPurchaseForm, formBody, formFigures, holdsWork, purchaseFormFromStockOrder, restoredPurchaseForm, withSupplier, withWarehouse, type PurchaseForm } from './purchase-form';
import { PurchaseItemsSection } from './PurchaseItemsSection';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

export function CreatePurchasePage() {
  const navigate = useNavigate();
  const user = useUser();
  const queryClient = useQueryClient();
  const store = purchaseStore();
  // The handed-over request is read once: the form keeps it from here on.
  const [form, setForm] = useState<PurchaseForm>(() => {
    const order = purchaseStore.getState().stockOrder;
    return order ? purchaseFormFromStockOrder(order) : emptyPurchaseForm();
  });
  const [picking, setPicking] = useState<'supplier' | 'warehouse' | null>(null);
  // Kept on this machine for this user and business until sent, so a sign-out loses none of it.
  const draft = useKeptDraft('purchase', form, holdsWork(form) && !store.success);

  useEffect(() => {
    // A message of an earlier visit must not greet this one; the request is spent.
    purchaseStore.getState().setStockOrder(null);
  }, []);

  const figures = formFigures(form);
  const errors = purchaseFormErrors({ supplierId: form.supplier?.id, warehouseId: form.warehouse?.id, itemCount: form.items.length, extraAmountMargin: form.extraAmountMargin });

  const create = useSingleFlight(async () => {
    if (form.items.length === 0) {
      store.setError(undefined, 'No se han agregado productos a la compra');
      return;
    }
    if (errors.length > 0 || !user?.businessId) return;
    store.setLoading(true);
    try {
      await createPurchase(formBody(form, user.businessId));
      store.setSuccess();
      void queryClient.invalidateQueries({ queryKey: [queryKeys.purchases] });
      void invalidateStockReads(queryClient);
    } catch (error) {
      store.setError(undefined, errorText(error));
    }
  });

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs
        items={[
          { name: 'Home', path: '/' },
          { name: 'Compras', path: destinations.compras.href() },
          { name: 'Crear compra', path: destinations.comprasCrear.href() },
        ]}
      />
      <PageHeader title="Crear compra" />
      <FormPageFaces
        isLoading={store.isLoading}
        error={store.error}
        success={store.success}
        errorText={(message) => failureLine(`Hubo un error al crear la compra`, message)}
        successText="La compra se creó correctamente."
        successLinks={[
          { label: 'Volver', onClick: () => navigate(-1) },
          {
            label: 'Crear otra compra',
            onClick: () => {
              setForm(emptyPurchaseForm());
              store.clearMessages();
            },
          },
        ]}
        onRetry={store.clearMessages}
      >
        <div className="grid items-start gap-4 lg:grid-cols-[minmax(0,1fr)_19rem]">
          <div className="grid min-w-0 gap-4">
            {draft.offered && (
              <KeptDraftNotice
                what="una compra"
                onTake={() => {
                  const kept = draft.take();
                  if (kept) setForm(restoredPurchaseForm(kept));
                }}
                onDiscard={draft.discard}
              />
            )}
            {form.stockOrderId && (
              <MessageAlert
                variant="info"
                message={
                  <>
                    Estás creando una compra a partir de la siguiente solicitud de compra:{' '}
                    <Link className="font-medium underline" to={`${destinations.comprasSolicitudCompra.href()}?stockOrderId=${encodeURIComponent(form.stockOrderId)}`}>
                      {form.stockOrderId}
                    </Link>
                  </>
                }
              />
            )}
            <FormSection compact title="Proveedor y local">
              <div className="grid gap-4 sm:grid-cols-2">
                <SupplierChoiceField
                  supplier={form.supplier}
                  open={picking === 'supplier'}
                  onOpenChange={(open) => setPicking(open ? 'supplier' : null)}
                  onChange={(supplier) => {
                    setForm((current) => withSupplier(current, supplier && { id: supplier.id, name: supplier.name }));
                    setPicking(null);
                  }}
                />
                <WarehouseChoiceField
                  shop={form.warehouse}
                  open={picking === 'warehouse'}
                  onOpenChange={(open) => setPicking(open ? 'warehouse' : null)}
                  onChange={(shop) => {
                    setForm((current) => withWarehouse(current, shop && { id: shop.id, name: shop.name }));
                    setPicking(null);
                  }}
                />
              </div>
            </FormSection>
            <div className="grid gap-4 md:grid-cols-2">
              <FormSection compact title="Número de factura / remito">
                <Input
                  squared
                  aria-label="Número de factura / remito"
                  placeholder="Ingrese el número aquí..."
                  value={form.externalPurchaseId}
                  onChange={(event) => setForm((current) => ({ ...current, externalPurchaseId: event.target.value }))}
                />
              </FormSection>
              <FormSection compact title="Recepción de la mercadería" hint="Puedes registrar la compra antes de que llegue la mercadería.">
                <SwitchRow
                  id="purchase-received"
                  label={`La mercadería ${form.productsReceived ? 'fue' : 'no fue'} recibida`}
                  checked={form.productsReceived}
                  onCheckedChange={(productsReceived) => setForm((current) => ({ ...current, productsReceived }))}
                />
              </FormSection>
            </div>
            <PurchaseItemsSection
              supplier={form.supplier}
              warehouse={form.warehouse}
              items={form.items}
              figures={figures.items}
              onAdd={(item) => setForm((current) => ({ ...current, items: [...current.items, item] }))}
              onRemove={(newId) => setForm((current) => ({ ...current, items: current.items.filter((item) => item.newId !== newId) }))}
            />
            <InvoiceDiscountsSection form={form} onChange={setForm} />
            <TaxesSection form={form} figures={figures} onChange={setForm} />
            <DueDatesSection form={form} figures={figures} onChange={setForm} />
            <ExtraDiscountsSection form={form} figures={figures} onChange={setForm} />
          </div>
          <aside className="grid content-start gap-4 lg:sticky lg:top-4">
            <FormSection compact title="Totales">
              <div className="grid gap-2" data-testid="purchase-totals">
                <FigureRow label="Subtotal costo base:" value={formatMoney(figures.subtotal)} />
                <FigureRow label="Subtotal costo final:" note="(con descuentos)" value={formatMoney(figures.finalCost)} />
                {figures.taxes.map((tax) => (
                  <FigureRow key={tax.id} label={`${tax.type} ${percentText(tax.percentage)}`} value={formatMoney(tax.value)} />
                ))}
                <FigureRow label="Subtotal costo final:" note="(con impuestos)" value={formatMoney(figures.totalAmountWithTaxes)} strong />
              </div>
              {figures.dueDates.length > 0 && (
                <div className="grid gap-1 border-t border-slate-200 pt-2 dark:border-slate-800">
                  {figures.dueDates.map((entry) => (
                    <FigureRow key={entry.id} label={`Si paga antes del ${formatDay(entry.dueDate)}:`} note={`${entry.discountName} (-${entry.discountRate}%)`} value={formatMoney(entry.totalAmount)} />
                  ))}
                </div>
              )}
            </FormSection>
            <div className="grid gap-2">
              {errors.length > 0 && (
                <ul className="grid gap-1 text-sm text-red-600" aria-label="Falta completar">
                  {errors.map((error) => (
                    <li key={error}>{error}</li>
                  ))}
                </ul>
              )}
              <LoadingButton className="w-full" loading={store.isLoading} disabled={errors.length > 0} onClick={() => void create()}>
                Crear compra
              </LoadingButton>
            </div>
          </aside>
        </div>
      </FormPageFaces>
    </div>
  );
}
