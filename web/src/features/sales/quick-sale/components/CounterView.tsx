// The counter of one tab: who buys, the barcode field, the lines, the
// coupon and the summary.

import { Search, Store, Truck, UserPlus, UserRound } from 'lucide-react';
import { useState } from 'react';
import type { Buyer } from '@/services/people/buyer';
import { Button } from '@/ui/button';
import { Panel } from '@/ui/panel';
import { BuyerSelectDialog } from '@/ui/pickers/BuyerPicker';
import { CreateClientDialog } from '@/features/sales/cards/CreateClientDialog';
import { useCounterActions } from '../hooks/use-counter-actions';
import type { QuickSaleTab } from '../logic/quick-sale-tab';
import { BarcodeEntry } from './BarcodeEntry';
import { CounterLines } from './CounterLines';
import { CouponField } from './CouponField';
import { OrderSummaryCard } from './OrderSummaryCard';
import { ProductSearchDialog } from './ProductSearchDialog';
import { personName } from '@/lib/format/text';

function HeaderLine({ icon, label, value, children }: { icon: React.ReactNode; label: string; value: React.ReactNode; children?: React.ReactNode }) {
  return (
    <div className="flex flex-wrap items-center gap-2 text-sm">
      <span className="text-slate-400">{icon}</span>
      <span className="font-medium text-slate-600 dark:text-slate-300">{label}</span>
      <span className="font-semibold text-slate-900 dark:text-slate-100">{value}</span>
      {children && <span className="ml-auto flex gap-2">{children}</span>}
    </div>
  );
}

export function CounterView({ tab, warehouseId, shopName, allowOverselling }: { tab: QuickSaleTab; warehouseId: string; shopName: string | undefined; allowOverselling: boolean }) {
  const actions = useCounterActions(tab, warehouseId);
  const client = tab.order((state) => state.client) as Partial<Buyer>;
  const buyerId = tab.order((state) => state.buyerId);
  const lineCount = tab.order((state) => state.orderItems.length + state.looseOrderItems.length);
  const [choosingClient, setChoosingClient] = useState(false);
  const [searching, setSearching] = useState(false);
  const [creatingClient, setCreatingClient] = useState(false);
  const clientName = personName(client) || '...';

  return (
    <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_22rem]">
      <div className="grid content-start gap-4">
        <Panel>
          <div className="grid gap-2">
            <HeaderLine icon={<UserRound className="h-4 w-4" />} label="Cliente:" value={clientName}>
              <Button type="button" size="sm" variant="outline" onClick={() => setChoosingClient(true)}>
                Cambiar cliente
              </Button>
              <Button type="button" size="sm" variant="outline" onClick={() => setCreatingClient(true)}>
                <UserPlus className="mr-1 h-4 w-4" /> Crear cliente nuevo
              </Button>
            </HeaderLine>
            <HeaderLine icon={<Store className="h-4 w-4" />} label="Local:" value={shopName ?? '...'} />
            <HeaderLine icon={<Truck className="h-4 w-4" />} label="Método de envío:" value="Retiro en local" />
          </div>
        </Panel>
        <Panel>
          <div className="flex flex-wrap items-start gap-3">
            <div className="min-w-[18rem] flex-1">
              <BarcodeEntry tab={tab} warehouseId={warehouseId} actions={actions} listening={!choosingClient && !searching && !creatingClient} />
            </div>
            <Button type="button" variant="secondary" onClick={() => setSearching(true)}>
              <Search className="mr-1 h-4 w-4" /> Buscar producto por nombre
            </Button>
          </div>
        </Panel>
        <Panel title="Productos agregados:">
          <CounterLines tab={tab} actions={actions} allowOverselling={allowOverselling} />
        </Panel>
      </div>
      <div className="grid content-start gap-4">
        <Panel>
          <CouponField tab={tab} actions={actions} />
        </Panel>
        <OrderSummaryCard tab={tab} withSurcharges={false}>
          <Button type="button" size="lg" disabled={lineCount === 0} onClick={() => tab.view.getState().setShowPaymentSection(true)}>
            Ir a pagar
          </Button>
        </OrderSummaryCard>
      </div>
      <BuyerSelectDialog open={choosingClient} onOpenChange={setChoosingClient} selectedId={buyerId} onSelect={actions.chooseClient} />
      <CreateClientDialog open={creatingClient} onOpenChange={setCreatingClient} onCreated={actions.chooseClient} />
      <ProductSearchDialog open={searching} onOpenChange={setSearching} tab={tab} warehouseId={warehouseId} allowOverselling={allowOverselling} actions={actions} />
    </div>
  );
}
