// The viewer's three dialogs: a variant's stock by shop and supplier, its
// prices for the chosen client, and a final price with each payment method's
// surcharge.

import { formatNumber } from '@/lib/format/numbers';
import { CreditCard } from 'lucide-react';
import { useState } from 'react';
import type { CheckoutFee, WholesalePlan } from '@/domain/sales/pricing-records';
import { formatMoney } from '@/lib/format/money';
import type { ProductVariantRecord } from '@/services/pricing/priced-products';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import { CheckoutFeeIcon } from '@/ui/payments/CheckoutFeeIcon';
import { percentText } from '@/features/pricing/editor/percent-text';
import { priceDialogRows, ruleText, withSurcharge, type DialogInput } from '../../logic/price-viewer';

const cell = 'px-3 py-2 text-left';

export function StockDialog({ variant, onClose }: { variant: ProductVariantRecord; onClose: () => void }) {
  const rows = (variant.rel_inventories ?? []).flatMap((inventory) =>
    (inventory.inventory_suppliers ?? []).map((supplier, index) => ({ key: `${inventory.id}-${index}`, shop: inventory.warehouse?.name ?? '', supplier: supplier.name, stock: supplier.availableStock })),
  );
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title="Información del stock">
      <table className="min-w-[24rem] text-sm">
        <thead className="bg-slate-50 dark:bg-slate-800">
          <tr>
            <th className={cell}>Local</th>
            <th className={cell}>Proveedor</th>
            <th className={cell}>Stock</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.key} className="border-t border-slate-100 dark:border-slate-800">
              <td className={cell}>{row.shop}</td>
              <td className={cell}>{row.supplier}</td>
              <td className={cell}>{formatNumber(row.stock)}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </Modal>
  );
}

function SurchargesDialog({ finalPrice, fees, onClose }: { finalPrice: number; fees: readonly CheckoutFee[]; onClose: () => void }) {
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title="Recargos por métodos de pago">
      <div className="grid min-w-[22rem] gap-2 text-sm">
        <p>
          Precio final: <strong>{formatMoney(finalPrice)}</strong>
        </p>
        {fees.map((fee) => (
          <div key={fee.id} className="flex items-center justify-between gap-3 rounded-md border border-slate-200 p-2 dark:border-slate-700">
            <span className="flex items-center gap-2">
              <CheckoutFeeIcon name={fee.icon} />
              {fee.name}
              <Badge variant="secondary">Recargo del: {percentText(fee.rate)}%</Badge>
            </span>
            <span className="font-semibold tabular-nums" data-testid="surcharge-price">{formatMoney(withSurcharge(finalPrice, fee.rate))}</span>
          </div>
        ))}
      </div>
    </Modal>
  );
}

export function PriceDialog({ title, variantText, input, plans, fees, onClose }: { title: string; variantText: string; input: DialogInput; plans: WholesalePlan[]; fees: readonly CheckoutFee[]; onClose: () => void }) {
  const [planId, setPlanId] = useState(plans[0]?.id ?? '');
  const [surcharges, setSurcharges] = useState<number | null>(null);
  const wholesalePlan = plans.find((plan) => plan.id === planId);
  const rows = priceDialogRows({ ...input, wholesalePlan });
  const wholesaleRates = input.wholesale && input.usePlans;
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title="Información del precio">
      <div className="grid gap-3 text-sm">
        <p>
          <strong>Producto:</strong> {title}
        </p>
        <p>
          <strong>Variante:</strong> {variantText}
        </p>
        {wholesaleRates && plans.length > 0 && (
          <label className="grid max-w-xs gap-1 font-medium">
            Plan
            <select className="h-9 rounded-md border border-slate-300 bg-white px-3 font-normal dark:border-slate-700 dark:bg-slate-950" value={planId} onChange={(event) => setPlanId(event.target.value)}>
              {plans.map((plan) => (
                <option key={plan.id} value={plan.id}>
                  {plan.name}
                </option>
              ))}
            </select>
          </label>
        )}
        <p className="font-medium">Precios:</p>
        <div className="overflow-x-auto">
          <table className="min-w-[40rem] text-sm">
            <thead className="bg-slate-50 dark:bg-slate-800">
              <tr>
                {['Proveedor', 'Precio', 'Plan aplicado', 'Precio con plan', 'Lista aplicada', 'Precio final', 'Método de pago'].map((head) => (
                  <th key={head} className={cell}>
                    {head}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <tr key={row.priceId} className="border-t border-slate-100 dark:border-slate-800">
                  <td className={cell}>{row.supplierName}</td>
                  <td className={cell}>{formatMoney(row.price)}</td>
                  <td className={cell}>{ruleText(row.plan, wholesaleRates)}</td>
                  <td className={cell}>{formatMoney(row.priceWithPlan)}</td>
                  <td className={cell}>{ruleText(row.list)}</td>
                  <td className={`${cell} font-semibold`}>{formatMoney(row.finalPrice)}</td>
                  <td className={cell}>
                    <Button variant="ghost" size="icon" aria-label={`Recargos de ${row.supplierName}`} onClick={() => setSurcharges(row.finalPrice)}>
                      <CreditCard className="h-4 w-4" aria-hidden />
                    </Button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </div>
      {surcharges !== null && <SurchargesDialog finalPrice={surcharges} fees={fees} onClose={() => setSurcharges(null)} />}
    </Modal>
  );
}
