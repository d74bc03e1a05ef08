// "Abrir o cerrar caja": one card per shop the user works in, each opening or
// closing that shop's cash desk. Other screens open it through
// `cashDeskPanelStore` when the chosen shop has no open desk.

import { cashDeskPanelStore } from '@/lib/stores/cash-desk-panel';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { whereBoth } from '@/services/graphql/query-params';
import { Modal } from '@/ui/dialogs';
import { Skeleton } from '@/ui/feedback';
import { CashDeskCard } from './CashDeskCard';

const shopOperators = [
  ...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'),
  { operator: 'order_by' as const, fieldName: 'id', value: 'desc' },
];

export function CashDeskQuickPanel() {
  const open = cashDeskPanelStore((state) => state.open);
  const { openPanel, closePanel } = cashDeskPanelStore.getState();
  return (
    <Modal
      open={open}
      onOpenChange={(next) => (next ? openPanel() : closePanel())}
      title="Abrir o cerrar caja"
      subtitle="Aquí puedes abrir y cerrar las cajas de tus locales de manera rápida y directa."
    >
      {open && <ShopCards />}
    </Modal>
  );
}

function ShopCards() {
  const { items: shops, query } = useWarehouses({ operators: shopOperators, hasPagination: false, limitToAssigned: true, extraKey: ['cash-desk-panel'] });
  if (query.isLoading) {
    return (
      <div className="grid w-[min(42rem,85vw)] gap-3 sm:grid-cols-2">
        <Skeleton className="h-40" />
        <Skeleton className="h-40" />
      </div>
    );
  }
  if (shops.length === 0) return <p className="w-[min(42rem,85vw)] py-6 text-center text-sm text-slate-500">No se encontraron locales...</p>;
  return (
    <div className="grid max-h-[65vh] w-[min(42rem,85vw)] gap-3 overflow-y-auto pr-1 sm:grid-cols-2">
      {shops.map((shop) => (
        <CashDeskCard key={shop.id} shop={shop} />
      ))}
    </div>
  );
}
