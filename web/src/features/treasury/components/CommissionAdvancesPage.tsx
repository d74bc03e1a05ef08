// "/caja/adelanto-de-comisiones": an employee's completed reservations whose
// commission is unpaid, ticked and paid in one payment from a shop's desk.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { Fragment, useEffect, useMemo, useState } from 'react';
import { Link } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { commissionBody, commissionTotalCents, mayPayCommissions } from '@/domain/treasury/commission-advance';
import { expenseDeskNotices } from '@/domain/treasury/expense-form';
import { formatInstant, isDayText } from '@/lib/format/dates';
import { formatAmount, formatMoney, parseApiAmount } from '@/lib/format/money';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { cashDeskPanelStore } from '@/lib/stores/cash-desk-panel';
import { useActiveWarehouses } from '@/services/catalog/warehouses';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { useEmployeeList } from '@/services/people/employees';
import { useCheckoutFees } from '@/services/pricing/pricing-reads';
import { useReservableItems, useReservation } from '@/services/reservations/reservables';
import { useReservations, type Reservation } from '@/services/reservations/use-reservations';
import { useUser } from '@/services/session/auth-store';
import { useBanks } from '@/services/treasury/banks';
import { payCommissionAdvance } from '@/services/treasury/commission-advances';
import { useOpenCashDesk } from '@/services/treasury/use-open-cash-desk';
import { Alert, AlertDescription, MessageAlert, ReadFailure } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, DialogFooter, Modal, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { Checkbox, SelectField, Textarea } from '@/ui/fields';
import { dayBoundary, DateField } from '@/ui/form-pieces/DateField';
import { ListPager } from '@/ui/ListPager';
import { TreasuryPaymentBlock } from '@/ui/payments/TreasuryPaymentBlock';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { toast } from '@/lib/toast/toast-queue';
import { closedAtPattern } from '../logic/desk-texts';
import { commissionAdvanceStore } from '../stores/commission-advance';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Tesorería', path: destinations.caja.href() },
  { name: 'Adelanto de comisiones', path: destinations.cajaAdelantoDeComisiones.href() },
];

const statusLabels: Record<string, string> = { completed: 'Terminada y paga', 'on-going': 'En curso', confirmed: 'Confirmada', delivered: 'Terminada', requested: 'Solicitada', canceled: 'Cancelada' };
const info =
  'Aquí puedes crear adelanto de comisiones, tanto para ventas como para reservas. En el caso de las reservas, siempre verás las que se encuentren terminadas y pagas, y que no tengan la comisión pagada.';

type Applied = { reservableItemId: string; from: string; to: string } | null;

export function CommissionAdvancesPage() {
  const clean = commissionAdvanceStore((state) => state.cleanComissionAdvance);
  // Leaving the page empties what was being prepared.
  useEffect(() => () => clean(), [clean]);
  return (
    <div className="mx-auto grid w-full max-w-6xl gap-4 p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader title="Adelanto de comisiones" infoTitle="Adelanto de comisiones" infoBody={info} />
      <Tabs defaultValue="reservations">
        <TabsList>
          <TabsTrigger value="reservations">Reservas</TabsTrigger>
          <TabsTrigger value="orders">Órdenes</TabsTrigger>
        </TabsList>
        <TabsContent value="reservations" className="mt-4">
          <ReservationCommissions />
        </TabsContent>
        <TabsContent value="orders" className="mt-4">
          <EmptyState title="Próximamente" text="Los adelantos de comisiones de órdenes todavía no están disponibles." />
        </TabsContent>
      </Tabs>
    </div>
  );
}

function ReservationCommissions() {
  const { canModify } = useAccess(destinations.cajaGastos.key);
  const store = commissionAdvanceStore();
  const items = useReservableItems();
  const [from, setFrom] = useState('');
  const [to, setTo] = useState('');
  const [applied, setApplied] = useState<Applied>(null);
  const [paying, setPaying] = useState(false);
  const employees = useMemo(
    () =>
      items.items
        .filter((item) => (item.linkedEmployeeId ?? item.employeeId) && !item.isRemoved)
        .map((item) => ({ itemId: item.id, employeeId: (item.linkedEmployeeId ?? item.employeeId) as string, label: [item.employee?.name, item.employee?.lastName].filter(Boolean).join(' ') || item.name, commission: item.commission })),
    [items.items],
  );
  const chosen = employees.find((entry) => entry.employeeId === store.selectedUser);
  const anySet = Boolean(store.selectedUser || from || to);
  return (
    <div className="grid gap-4">
      {/* Tops aligned: a date's error line grows its field downwards and leaves
          the select and the buttons where they are. */}
      <div className="flex flex-wrap items-start gap-3">
        <span className="pt-2 text-sm font-medium">Filtros:</span>
        <div className="w-64">
          <SelectField
            id="commission-employee"
            placeholder="Seleccione un empleado..."
            options={employees.map((entry) => ({ value: entry.employeeId, label: entry.label }))}
            value={store.selectedUser}
            onChange={(employeeId) => {
              store.setSelectedUser(employeeId);
              store.setSelectedReservableItemId(employees.find((entry) => entry.employeeId === employeeId)?.itemId ?? '');
            }}
          />
        </div>
        <div className="w-44">
          <DateField placeholder="Fecha desde..." value={from} max={to || undefined} onChange={setFrom} />
        </div>
        <div className="w-44">
          {/* The reservations asked for are completed ones, so a past week is a
              real question: the typed day is kept, only a day before "desde" is refused. */}
          <DateField placeholder="Fecha hasta..." value={to} min={isDayText(from) ? from : undefined} onChange={setTo} />
        </div>
        <Button disabled={!store.selectedUser || !isDayText(from) || !isDayText(to) || to < from} onClick={() => setApplied({ reservableItemId: store.selectedReservableItemId, from, to })}>
          Filtrar
        </Button>
        {anySet && (
          <Button
            variant="outline"
            onClick={() => {
              store.cleanComissionAdvance();
              setFrom('');
              setTo('');
              setApplied(null);
            }}
          >
            Limpiar filtros
          </Button>
        )}
      </div>
      {items.query.isError && <ReadFailure read={items.query} message="Ocurrió un error al traer los empleados. Por favor, intente nuevamente." />}
      {applied ? <ReservationList applied={applied} commission={chosen?.commission ?? null} /> : <p className="text-sm text-slate-500">Elija un empleado y las fechas, y presione "Filtrar".</p>}
      <footer className="flex flex-wrap items-center justify-between gap-3 rounded-lg border border-slate-200 bg-white px-4 py-3 text-sm dark:border-slate-800 dark:bg-slate-950" data-testid="commission-footer">
        <span>
          Total de reservas seleccionadas: <strong>{store.selectedReservations.length}</strong>
        </span>
        <span>
          Total de comisiones a pagar: <strong>{formatMoney(commissionTotalCents(store.selectedReservations) / 100)}</strong>
        </span>
        {canModify && (
          <Button disabled={store.selectedReservations.length === 0} onClick={() => setPaying(true)}>
            Pagar comisiones
          </Button>
        )}
      </footer>
      {paying && <PayDialog onClose={() => setPaying(false)} />}
    </div>
  );
}

function ReservationList({ applied, commission }: { applied: NonNullable<Applied>; commission: number | null | undefined }) {
  const store = commissionAdvanceStore();
  const operators: Operator[] = [
    ...whereBoth('reservableItemId', '_eq', '$reservableItemId', applied.reservableItemId, 'String'),
    ...whereBoth('status', '_eq', '$status', 'completed', 'String'),
    ...whereBoth('isCommissionPaid', '_eq', '$isCommissionPaid', false, 'Boolean'),
    ...whereBoth('createdAt', '_gte', '$createdFrom', dayBoundary(applied.from, 'start'), 'timestamp'),
    ...whereBoth('createdAt', '_lte', '$createdTo', dayBoundary(applied.to, 'end'), 'timestamp'),
  ];
  const list = useReservations({ operators, uniqueQuery: ['commissions', applied] });
  const [openId, setOpenId] = useState<string | null>(null);
  if (list.query.isLoading) return <SpinnerBox />;
  if (list.query.isError) return <MessageAlert message="Ocurrió un error al traer las reservas. Por favor, intente más tarde." />;
  if (list.items.length === 0) return <EmptyState title="No se encontraron reservas..." />;
  const ticked = (row: Reservation) => store.selectedReservations.some((held) => held.id === row.id);
  const allTicked = list.items.every(ticked);
  return (
    <div className="grid gap-2 overflow-x-auto">
      <table className="w-full min-w-[760px] rounded-lg border border-slate-200 bg-white text-sm dark:border-slate-800 dark:bg-slate-950" data-testid="commission-reservations">
        <thead>
          <tr className="border-b border-slate-200 text-left text-xs uppercase text-slate-500 dark:border-slate-800">
            <th className="w-10 px-3 py-2">
              <Checkbox
                aria-label="Seleccionar todas"
                checked={allTicked}
                onCheckedChange={(on) => (on ? store.addMultipleReservations(list.items) : list.items.forEach((row) => store.removeReservation(row.id)))}
              />
            </th>
            <th className="px-3 py-2 font-medium">Nombre</th>
            <th className="px-3 py-2 font-medium">Fecha</th>
            <th className="px-3 py-2 text-right font-medium">Precio</th>
            <th className="px-3 py-2 text-right font-medium">Comisión (%)</th>
            <th className="px-3 py-2 text-right font-medium">Comisión a pagar</th>
            <th className="px-3 py-2 font-medium">Estado de la reserva</th>
          </tr>
        </thead>
        <tbody>
          {list.items.map((row) => (
            <Fragment key={row.id}>
              <tr className="cursor-pointer border-b border-slate-100 hover:bg-slate-50 dark:border-slate-800 dark:hover:bg-slate-900" data-testid={`commission-${row.id}`} onClick={() => setOpenId(openId === row.id ? null : row.id)}>
                <td className="px-3 py-2" onClick={(event) => event.stopPropagation()}>
                  <Checkbox aria-label={`Seleccionar ${row.id}`} checked={ticked(row)} onCheckedChange={(on) => (on ? store.addReservation(row) : store.removeReservation(row.id))} />
                </td>
                <td className="px-3 py-2">{row.serviceName ?? '-'}</td>
                <td className="px-3 py-2">{formatInstant(row.createdAt, closedAtPattern)}</td>
                <td className="px-3 py-2 text-right tabular-nums">{formatMoney(parseApiAmount(row.price))}</td>
                <td className="px-3 py-2 text-right">{commission ?? '-'}</td>
                <td className="px-3 py-2 text-right tabular-nums">{formatMoney(parseApiAmount(row.commissionAmount))}</td>
                <td className="px-3 py-2">{statusLabels[row.status] ?? row.status}</td>
              </tr>
              {openId === row.id && (
                <tr className="bg-slate-50 dark:bg-slate-900">
                  <td colSpan={7} className="px-6 py-3">
                    <div className="grid gap-1 md:grid-cols-2">
                      <div className="grid gap-1">
                        <p className="font-semibold">Datos de la reserva</p>
                        <p>Servicio: {row.serviceName ?? '-'}</p>
                        <p>Recurso: {row.reservableItemName ?? '-'}</p>
                        <p>Precio: {formatMoney(parseApiAmount(row.price))}</p>
                        <p>Pago inicial: {formatMoney(parseApiAmount(row.initialPayment))}</p>
                        <p>Fecha de reserva: {formatInstant(row.startReservation, 'dd/MM/yyyy')}</p>
                        <p>Hora de reserva: {formatInstant(row.startReservation, 'HH:mm')}</p>
                        <p>Estado de la reserva: {row.status === 'delivered' || row.status === 'completed' ? 'Completada' : (statusLabels[row.status] ?? row.status)}</p>
                        {row.orderId && (
                          <p>
                            Pagado en:{' '}
                            <Link className="text-sky-700 hover:underline" to={`${destinations.ventas.href()}?orderId=${encodeURIComponent(row.orderId)}`}>
                              {row.orderId}
                            </Link>
                          </p>
                        )}
                      </div>
                      <ReservationClient row={row} />
                    </div>
                  </td>
                </tr>
              )}
            </Fragment>
          ))}
        </tbody>
      </table>
      <ListPager pagination={list} />
    </div>
  );
}

/** The client's mail and identification live on the reservation's own record, not on the list's rows. */
function ReservationClient({ row }: { row: Reservation }) {
  const record = useReservation(row.id);
  const buyer = (record.data?.buyer ?? null) as { name?: string; lastName?: string; email?: string; identificationType?: string; identificationNumber?: string } | null;
  return (
    <div className="grid content-start gap-1" data-testid="commission-client">
      <p className="font-semibold">Datos del cliente</p>
      <p>Nombre: {buyer ? [buyer.name, buyer.lastName].filter(Boolean).join(' ') : (row.buyerName ?? '-')}</p>
      {buyer?.email && <p>Mail: {buyer.email}</p>}
      {buyer?.identificationType && (
        <p>
          {buyer.identificationType.toUpperCase()}: {buyer.identificationNumber ?? ''}
        </p>
      )}
    </div>
  );
}

function PayDialog({ onClose }: { onClose: () => void }) {
  const store = commissionAdvanceStore();
  const user = useUser();
  const queryClient = useQueryClient();
  const employees = useEmployeeList();
  const shops = useActiveWarehouses();
  const methods = useCheckoutFees({ hasPagination: false });
  const banks = useBanks();
  const desk = useOpenCashDesk(store.warehouseToSend);
  const notices = expenseDeskNotices(desk.desk?.openedAt, desk.found);
  const totalCents = commissionTotalCents(store.selectedReservations);
  const draft = { reservations: store.selectedReservations, employeeId: store.selectedUserToSend, warehouseId: store.warehouseToSend, observation: store.observation, lines: store.paymentMethods, cheques: store.checkInfo };
  const mutation = useMutation({
    mutationFn: () => payCommissionAdvance(commissionBody(draft, { id: user?.id ?? '', name: user?.name, lastName: user?.lastName })),
    onSuccess: async () => {
      await queryClient.invalidateQueries({ queryKey: [queryKeys.reservations] });
      await queryClient.invalidateQueries({ queryKey: [queryKeys.cashDesk] });
      toast({ title: 'Comisiones pagas', description: 'Las comisiones se han pagado correctamente.', variant: 'success', duration: 5000 });
      store.cleanComissionAdvance();
      onClose();
    },
    onError: (error) => {
      toast({ title: 'Error', description: failureSentence('Ha ocurrido un error al pagar las comisiones.', error), variant: 'destructive', duration: 5000 });
      onClose();
    },
  });
  const pay = useSingleFlight(() => mutation.mutateAsync());
  const ready = mayPayCommissions(draft, desk.found) && !desk.loading && !mutation.isPending;
  return (
    <Modal open onOpenChange={(open) => !open && !mutation.isPending && onClose()} title="Pagar comisión">
      <div className="grid w-[min(44rem,90vw)] gap-4 text-sm">
        {employees.isError && <ReadFailure read={employees} message="Ocurrió un error al traer los empleados. Por favor, intente nuevamente." />}
        <SelectField
          id="commission-pay-employee"
          label="Empleado"
          required
          placeholder="Seleccione un empleado..."
          options={(employees.data ?? []).map((entry) => ({ value: entry.id, label: `${entry.name} ${entry.lastName}` }))}
          value={store.selectedUserToSend}
          onChange={store.setSelectedUserToSend}
        />
        {shops.isError && <ReadFailure read={shops} message="Ocurrió un error al traer los locales. Por favor, intente nuevamente." />}
        <SelectField id="commission-pay-shop" label="Local" required placeholder="Seleccione un local..." options={(shops.data ?? []).map((shop) => ({ value: shop.id, label: shop.name }))} value={store.warehouseToSend} onChange={store.setWarehouseToSend} />
        {store.warehouseToSend &&
          notices.texts.map((text) => (
            <Alert key={text} variant="warning" data-testid="desk-notice">
              <AlertDescription className="flex flex-wrap items-center justify-between gap-2">
                <span>{text}</span>
                {notices.closed && (
                  <Button type="button" size="sm" variant="outline" onClick={() => cashDeskPanelStore.getState().openPanel()}>
                    Abrir caja
                  </Button>
                )}
              </AlertDescription>
            </Alert>
          ))}
        <label className="grid gap-1">
          <span className="font-medium">Observaciones</span>
          <Textarea placeholder="Agregar algún comentario..." value={store.observation} onChange={(event) => store.setObservation(event.target.value)} />
        </label>
        <TreasuryPaymentBlock
          amount={formatAmount(totalCents / 100)}
          methods={methods.items}
          methodsLoading={methods.query.isLoading}
          methodsError={methods.query.isError}
          methodsRead={methods.query.isError ? methods.query : undefined}
          lines={store.paymentMethods}
          cheques={store.checkInfo}
          onLinesChange={store.setPaymentMethods}
          onChequesChange={store.setCheckInfo}
          banks={{ items: banks.items, loading: banks.query.isLoading, error: banks.query.isError, read: banks.query }}
          chequeSources={{ thirdParty: true }}
          disabled={mutation.isPending}
        />
        <p className="text-base">
          Total comisiones: <strong>{formatMoney(totalCents / 100)}</strong>
        </p>
        <DialogFooter>
          <Button variant="outline" disabled={mutation.isPending} onClick={onClose}>
            Cancelar
          </Button>
          <LoadingButton loading={mutation.isPending} disabled={!ready} onClick={() => void pay()}>
            Pagar comisiones
          </LoadingButton>
        </DialogFooter>
      </div>
    </Modal>
  );
}
