// The two charts of "Resumen". recharts is loaded with the first chart, so the
// page's first script stays small.

import { lazy, memo, Suspense } from 'react';
import { loadCharts } from '@/lib/lazy-libraries';
import { Skeleton } from '@/ui/feedback';
import { axisLabel, type ChartPoint } from '../logic/month-figures';

type ChartProps = { data: ChartPoint[]; kind: 'area' | 'line'; name: string };

const Chart = lazy(async () => {
  const { Area, AreaChart, CartesianGrid, Line, LineChart, ResponsiveContainer, Tooltip, XAxis, YAxis } = await loadCharts();
  function MonthChart({ data, kind, name }: ChartProps) {
    const axes = [
      <CartesianGrid key="grid" strokeDasharray="3 3" vertical={false} stroke="#e2e8f0" />,
      <XAxis key="x" dataKey="label" tickLine={false} axisLine={false} fontSize={12} />,
      <YAxis key="y" tickFormatter={axisLabel} tickLine={false} axisLine={false} fontSize={12} width={44} />,
      <Tooltip key="tip" formatter={(value) => [axisLabel(Number(value)), name]} />,
    ];
    return (
      <ResponsiveContainer width="100%" height={220}>
        {kind === 'area' ? (
          <AreaChart data={data} margin={{ top: 8, right: 8, left: 0, bottom: 0 }}>
            <defs>
              <linearGradient id="sales-fill" x1="0" y1="0" x2="0" y2="1">
                <stop offset="5%" stopColor="#4f46e5" stopOpacity={0.35} />
                <stop offset="95%" stopColor="#4f46e5" stopOpacity={0} />
              </linearGradient>
            </defs>
            {axes}
            <Area type="monotone" dataKey="value" name={name} stroke="#4f46e5" strokeWidth={2} fill="url(#sales-fill)" isAnimationActive={false} />
          </AreaChart>
        ) : (
          <LineChart data={data} margin={{ top: 8, right: 8, left: 0, bottom: 0 }}>
            {axes}
            <Line type="monotone" dataKey="value" name={name} stroke="#0ea5e9" strokeWidth={2} dot={{ r: 3 }} isAnimationActive={false} />
          </LineChart>
        )}
      </ResponsiveContainer>
    );
  }
  return { default: MonthChart };
});

/** Kept (memo): drawn again only when its series or name change. */
export const MonthChart = memo(function MonthChart(props: ChartProps) {
  return (
    <Suspense fallback={<Skeleton className="h-[220px] w-full" />}>
      <div data-testid={`chart-${props.kind}`}>
        <Chart {...props} />
      </div>
    </Suspense>
  );
});
