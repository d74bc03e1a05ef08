// "/compras/vencimientos": every due date of the unpaid purchases as an
// all-day event; a click opens the purchase's due dates and their state.

import { useState } from 'react';
import { Link } from 'react-router';
import { dueDateEvents, dueDateLabels, dueDateState, type DueEvent } from '@/domain/purchasing/due-dates';
import { formatDay } from '@/lib/format/dates';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { useUnpaidPurchases, type CalendarPurchase } from '@/services/purchasing/due-purchases';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { EventCalendar } from '@/ui/calendar/EventCalendar';
import { Breadcrumbs, Modal, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { formatNumber } from '@/lib/format/numbers';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Compras', path: destinations.compras.href() },
  { name: 'Calendario de vencimientos', path: destinations.comprasVencimientos.href() },
];

const stateBadge = { today: 'warning', overdue: 'destructive', current: 'success' } as const;

export function DueDatesCalendarPage() {
  const purchases = useUnpaidPurchases();
  const [chosen, setChosen] = useState<string | null>(null);
  const events = dueDateEvents(purchases.data ?? []);
  const purchase = (purchases.data ?? []).find((row) => row.id === chosen);
  return (
    <div className="p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader title="Calendario de vencimientos" subtitle="Aquí puedes ver los vencimientos de los pagos de tus compras." />
      {purchases.isPending ? (
        <SpinnerBox />
      ) : purchases.isError ? (
        <MessageAlert message="Ocurrió un error al cargar la compra" />
      ) : (
        <div className="rounded-lg border border-slate-200 bg-white p-3 dark:border-slate-800 dark:bg-slate-950" data-testid="due-calendar">
          <EventCalendar<DueEvent> events={events} defaultView="month" height={620} onEventClick={(event) => setChosen(event.purchaseId)} />
        </div>
      )}
      {chosen && <PurchaseDueDialog purchase={purchase} onClose={() => setChosen(null)} />}
    </div>
  );
}

function PurchaseDueDialog({ purchase, onClose }: { purchase: CalendarPurchase | undefined; onClose: () => void }) {
  const now = new Date();
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title="Detalles de la compra">
      {!purchase ? (
        <MessageAlert message="Ocurrió un error al cargar la compra" />
      ) : (
        <div className="grid w-[min(34rem,85vw)] gap-3 text-sm" data-testid="due-details">
          <p>
            Aquí veras la información relacionada a los vencimientos de la compra. Para ver la información de la compra completa,{' '}
            <Link className="text-sky-700 hover:underline" to={`${destinations.compras.href()}?purchaseId=${encodeURIComponent(purchase.id)}`}>
              haz click aquí.
            </Link>
          </p>
          <p>
            El monto total de la compra es de: <strong>{formatMoney(parseApiAmount(purchase.totalAmountWithTaxes))}</strong>
          </p>
          <p className="font-medium">Fechas de vencimiento y pagos:</p>
          <div className="grid grid-cols-[1fr_auto_1fr] gap-2 text-xs text-slate-500">
            <span>Si se paga antes de...</span>
            <span />
            <span>...se pagará</span>
          </div>
          {(purchase.dueDates ?? []).map((entry, index) => {
            const state = dueDateState(entry.dueDate, now);
            return (
              <div key={index} className="grid grid-cols-[1fr_auto_1fr] items-center gap-2 rounded-md bg-slate-50 px-3 py-2 dark:bg-slate-800">
                <span>{formatDay(entry.dueDate, 'dd/MMMM/yyyy')}</span>
                <Badge variant={stateBadge[state]}>{dueDateLabels[state]}</Badge>
                <span>
                  {formatMoney(parseApiAmount(entry.totalAmount))}
                  {Number(entry.discountRate) > 0 && (
                    <span className="text-xs text-slate-500">
                      {' '}
                      (- {formatMoney(parseApiAmount(entry.discountValue))}) (-{formatNumber(entry.discountRate, 2)}%)
                    </span>
                  )}
                </span>
              </div>
            );
          })}
          <div className="flex justify-end">
            <Button asChild>
              <Link to={destinations.comprasPagosAgregar.href()}>Ir a pagar</Link>
            </Button>
          </div>
        </div>
      )}
    </Modal>
  );
}
