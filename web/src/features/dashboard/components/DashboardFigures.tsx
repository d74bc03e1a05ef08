// What owners (and those who may read "/reportes") see under the checklist:
// the month's cards and the tabs with charts, stock and debts.

import * as Tabs from '@radix-ui/react-tabs';
import { TabsContent, TabsListBase } from '@/ui/tabs';
import { DollarSign, Eye, EyeOff, Receipt, TrendingUp, Weight } from 'lucide-react';
import { useMemo, type ReactNode } from 'react';
import { formatAmount, formatMoney } from '@/lib/format/money';
import { useShowData, useShowDataStore } from '@/lib/stores/show-data';
import { failedReads } from '@/lib/hooks/failed-reads';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { FigureCard } from '@/ui/cards';
import { cn } from '@/ui/cn';
import { useDashboardReports } from '../hooks/use-dashboard-reports';
import { bestOfMonth, presentation, type ItemSummaryRow } from '../logic/best-products';
import { chartSeries, figureOfMonth, monthOverMonth, readableFigure, reportFigure } from '../logic/month-figures';
import { MonthChart } from './MonthCharts';
import { DebtorsTab, LowStockTab } from './StockAndDebts';
import { Panel } from '@/ui/panel';

const hiddenMoney = '$ ---';

export function DashboardFigures() {
  const showData = useShowData();
  const toggle = useShowDataStore((state) => state.toggleShowData);
  const reports = useDashboardReports(true);
  const month = new Date().getMonth() + 1;
  const hidden = !showData;
  // Each of the nine reads renders this card again as it answers: the charts
  // keep their series (and are not drawn again) unless their own rows changed.
  const salesRows = useMemo(() => (reports.byMonth.data ?? []).map((row) => ({ month: row.month, value: row.total })), [reports.byMonth.data]);
  const marginRows = useMemo(() => (reports.margin.data ?? []).map((row) => ({ month: row.month, value: row.monthly_net_margin })), [reports.margin.data]);
  const salesSeries = useMemo(() => chartSeries(salesRows, hidden), [salesRows, hidden]);
  const marginSeries = useMemo(() => chartSeries(marginRows, hidden), [marginRows, hidden]);
  const salesTrend = monthOverMonth(salesRows, month);
  const marginTrend = monthOverMonth(marginRows, month);
  const marginNow = figureOfMonth(marginRows, month);
  // Report amounts are the back office's dot-decimal numbers or texts; one that came unreadable shows "-".
  const money = (value: number | undefined) => (hidden ? hiddenMoney : value === undefined ? '-' : formatMoney(value));
  const kilosNow = reportFigure(reports.kilos.data, 'total_kg');
  const reads = failedReads(Object.values(reports));

  return (
    <div className="grid gap-4">
      <div className="flex items-center justify-between">
        <h2 className="text-lg font-semibold">Resumen del mes</h2>
        <Button variant="outline" size="sm" onClick={toggle}>
          {showData ? <EyeOff className="h-4 w-4" aria-hidden /> : <Eye className="h-4 w-4" aria-hidden />}
          {showData ? 'Ocultar valores' : 'Mostrar valores'}
        </Button>
      </div>
      {reads.failed && <MessageAlert message="No se pudieron cargar algunos reportes." onRetry={reads.retry} retrying={reads.retrying} />}
      <div className="grid grid-cols-2 gap-3 lg:grid-cols-4" data-testid="figure-cards">
        <FigureCard title="Ventas Mensuales" icon={<DollarSign className="h-4 w-4" />} loading={reports.sells.isPending} hidden={hidden} fallback={hiddenMoney} value={money(reportFigure(reports.sells.data, 'total_current_month'))} description={`${salesTrend.text}% respecto al mes anterior`} trend={salesTrend.direction} />
        <FigureCard title="Margen Neto" icon={<TrendingUp className="h-4 w-4" />} loading={reports.margin.isPending} hidden={hidden} fallback={hiddenMoney} value={money(marginNow)} description={`${marginTrend.text}% respecto al mes anterior`} trend={marginTrend.direction} />
        <FigureCard title="Gastos" icon={<Receipt className="h-4 w-4" />} loading={reports.expenses.isPending} hidden={hidden} fallback={hiddenMoney} value={money(reportFigure(reports.expenses.data, 'total_mes_actual'))} description="Total del mes actual" />
        <FigureCard title="Kg Vendidos" icon={<Weight className="h-4 w-4" />} loading={reports.kilos.isPending} hidden={hidden} fallback="--- kg" value={kilosNow === undefined ? '- kg' : `${formatAmount(kilosNow)} kg`} description="Total del mes actual" />
      </div>
      <Tabs.Root defaultValue="summary">
        <TabsListBase aria-label="Secciones del resumen" className="mb-3 inline-flex gap-1 rounded-lg bg-slate-100 p-1 dark:bg-slate-900">
          <TabTrigger value="summary">Resumen</TabTrigger>
          <TabTrigger value="stock">Inventario</TabTrigger>
          <TabTrigger value="debts">Deudas de clientes</TabTrigger>
          <TabTrigger value="due" className="hidden lg:inline-flex">
            Vencimientos próximos
          </TabTrigger>
        </TabsListBase>
        <TabsContent value="summary" className="grid gap-3">
          <div className="grid gap-3 lg:grid-cols-2">
            <Panel title="Ventas Mensuales" description="Ventas totales por mes durante el año actual">
              <MonthChart kind="area" name="Ventas" data={salesSeries} />
            </Panel>
            <Panel title="Margen Neto Mensual" description="Margen neto por mes durante el año actual">
              <MonthChart kind="line" name="Margen neto" data={marginSeries} />
            </Panel>
          </div>
          <div className="grid gap-3 lg:grid-cols-3">
            <BestProduct title="Producto más vendido" description="El producto que vendió más unidades en el mes actual" row={bestOfMonth(reports.items.data ?? [], month, 'total_quantity')} hidden={hidden} loading={reports.items.isPending} />
            <BestProduct title="Producto más rentable" description="El producto que generó más margen en el mes actual" row={bestOfMonth(reports.items.data ?? [], month, 'total_margin')} hidden={hidden} loading={reports.items.isPending} />
            <Panel title="Resumen Financiero" description="Resumen de ingresos y gastos del mes actual">
              <dl className="grid gap-1.5 text-sm" data-testid="financial-summary">
                <SummaryLine label="Ventas" value={money(reportFigure(reports.sells.data, 'total_current_month'))} />
                <SummaryLine label="Gastos" value={money(reportFigure(reports.expenses.data, 'total_mes_actual'))} />
                <SummaryLine label="Ganacia" value={money(marginNow)} strong />
                <SummaryLine label="Cobros" value={money(reportFigure(reports.deposits.data, 'total_current_month'))} />
                <SummaryLine label="Pago a proveedores" value={money(reportFigure(reports.disbursements.data, 'total_current_month'))} />
              </dl>
            </Panel>
          </div>
        </TabsContent>
        <TabsContent value="stock">
          <LowStockTab />
        </TabsContent>
        <TabsContent value="debts">
          <DebtorsTab hidden={hidden} />
        </TabsContent>
        <TabsContent value="due">
          <Panel title="Los 5 vencimientos más cercanos">
            <p className="text-sm text-slate-500">Próximamente podrás ver los vencimientos en esta sección.</p>
          </Panel>
        </TabsContent>
      </Tabs.Root>
    </div>
  );
}

function TabTrigger({ value, className, children }: { value: string; className?: string; children: ReactNode }) {
  return (
    <Tabs.Trigger value={value} className={cn('rounded-md px-3 py-1.5 text-sm font-medium text-slate-600 data-[state=active]:bg-white data-[state=active]:text-slate-900 data-[state=active]:shadow-sm dark:text-slate-300 dark:data-[state=active]:bg-slate-800 dark:data-[state=active]:text-white', className)}>
      {children}
    </Tabs.Trigger>
  );
}

function SummaryLine({ label, value, strong = false }: { label: string; value: string; strong?: boolean }) {
  return (
    <div className={cn('flex items-center justify-between border-b border-slate-100 pb-1 last:border-0 dark:border-slate-800', strong && 'font-semibold')}>
      <dt className="text-slate-600 dark:text-slate-400">{label}</dt>
      <dd>{value}</dd>
    </div>
  );
}

function BestProduct({ title, description, row, hidden, loading }: { title: string; description: string; row: ItemSummaryRow | undefined; hidden: boolean; loading: boolean }) {
  // The row was chosen by one of its figures; the other may have come unreadable, and shows "-".
  const quantity = readableFigure(row?.total_quantity);
  const margin = readableFigure(row?.total_margin);
  return (
    <Panel title={title} description={description}>
      {loading ? null : !row ? (
        <p className="text-sm text-slate-500">No hay datos disponibles</p>
      ) : (
        <table className="w-full text-sm [&_td]:px-1 [&_th]:px-1">
          <thead className="text-left text-xs text-slate-500">
            <tr>
              <th className="font-medium">Producto</th>
              <th className="font-medium">Presentación</th>
              <th className="text-right font-medium">Cantidad</th>
              <th className="text-right font-medium">Ganancia</th>
            </tr>
          </thead>
          <tbody>
            <tr>
              <td className="py-1 pr-2">{hidden ? '---' : row.title}</td>
              <td className="pr-2">{presentation(row.combinationString)}</td>
              <td className="text-right">{hidden ? '---' : quantity === undefined ? '-' : String(quantity)}</td>
              <td className="text-right">{hidden ? hiddenMoney : margin === undefined ? '-' : formatMoney(margin)}</td>
            </tr>
          </tbody>
        </table>
      )}
    </Panel>
  );
}
