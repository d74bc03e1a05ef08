// The two charts of "Resumen": a year of months as plain SVG. Drawn by the page
// in one go at the width it is given (measured before the first paint), so a
// second visit to the home shows its charts at once; no chart library is
// loaded for twelve points.

import { memo, useLayoutEffect, useRef, useState } from 'react';
import { axisLabel, type ChartPoint } from '../logic/month-figures';
import { monotonePath, pointPositions, valueTicks } from '../logic/chart-geometry';

type ChartProps = { data: ChartPoint[]; kind: 'area' | 'line'; name: string };

const height = 220;
const plot = { top: 8, right: 8, bottom: 30, left: 44 };
const colours = { area: '#4f46e5', line: '#0ea5e9' } as const;
const tickText = { fontSize: 12, fill: '#64748b' } as const;

function useWidth() {
  const box = useRef<HTMLDivElement>(null);
  const [width, setWidth] = useState(0);
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    setWidth(element.clientWidth);
    if (typeof ResizeObserver === 'undefined') return;
    const sized = new ResizeObserver(() => setWidth(element.clientWidth));
    sized.observe(element);
    return () => sized.disconnect();
  }, []);
  return { box, width };
}

function MonthSvg({ data, kind, name, width }: ChartProps & { width: number }) {
  const [pointed, setPointed] = useState<number>();
  const values = data.map((point) => point.value);
  const ticks = valueTicks(Math.min(0, ...values), Math.max(0, ...values));
  const low = ticks[0];
  const high = ticks.at(-1)!;
  const bottom = height - plot.bottom;
  const y = (value: number) => bottom - ((value - low) / (high - low)) * (bottom - plot.top);
  const xs = pointPositions(data.length, plot.left, width - plot.left - plot.right);
  const points = data.map((point, index) => ({ x: xs[index], y: y(point.value) }));
  const line = monotonePath(points);
  const colour = colours[kind];
  const fill = `${kind}-fill`;
  const shown = pointed === undefined ? undefined : data[pointed];
  const nearest = (clientX: number, svg: SVGSVGElement) => {
    const x = clientX - svg.getBoundingClientRect().left;
    let best = 0;
    xs.forEach((position, index) => {
      if (Math.abs(position - x) < Math.abs(xs[best] - x)) best = index;
    });
    return best;
  };
  return (
    <div className="relative">
      <svg width={width} height={height} overflow="visible" role="img" aria-label={name} onMouseMove={(event) => data.length && setPointed(nearest(event.clientX, event.currentTarget))} onMouseLeave={() => setPointed(undefined)}>
        {kind === 'area' && (
          <defs>
            <linearGradient id={fill} x1="0" y1="0" x2="0" y2="1">
              <stop offset="5%" stopColor={colour} stopOpacity={0.35} />
              <stop offset="95%" stopColor={colour} stopOpacity={0} />
            </linearGradient>
          </defs>
        )}
        <g>
          {ticks.map((tick) => (
            <g key={tick}>
              <line x1={plot.left} x2={width - plot.right} y1={y(tick)} y2={y(tick)} stroke="#e2e8f0" strokeDasharray="3 3" />
              <text x={plot.left - 8} y={y(tick)} dy="0.355em" textAnchor="end" {...tickText}>
                {axisLabel(tick)}
              </text>
            </g>
          ))}
        </g>
        <g>
          {data.map((point, index) => (
            <text key={point.month} x={xs[index]} y={bottom + 8} dy="0.71em" textAnchor="middle" {...tickText}>
              {point.label}
            </text>
          ))}
        </g>
        {shown && <line x1={xs[pointed!]} x2={xs[pointed!]} y1={plot.top} y2={bottom} stroke="#cbd5e1" />}
        {kind === 'area' && points.length > 1 && <path d={`${line}L${points.at(-1)!.x},${bottom}L${points[0].x},${bottom}Z`} fill={`url(#${fill})`} stroke="none" />}
        <path d={line} fill="none" stroke={colour} strokeWidth={2} />
        {kind === 'line' && points.map((point, index) => <circle key={data[index].month} cx={point.x} cy={point.y} r={3} fill="#fff" stroke={colour} strokeWidth={2} />)}
      </svg>
      {shown && (
        <div className="pointer-events-none absolute top-2 rounded border border-slate-200 bg-white px-3 py-2 text-sm dark:border-slate-700 dark:bg-slate-900" style={xs[pointed!] > width / 2 ? { right: width - xs[pointed!] + 12 } : { left: xs[pointed!] + 12 }}>
          <p>{shown.label}</p>
          <p style={{ color: colour }}>
            {name} : {axisLabel(shown.value)}
          </p>
        </div>
      )}
    </div>
  );
}

/** Kept (memo): drawn again only when its series or name change. */
export const MonthChart = memo(function MonthChart(props: ChartProps) {
  const { box, width } = useWidth();
  return (
    <div ref={box} data-testid={`chart-${props.kind}`} style={{ height }}>
      {width > 0 && <MonthSvg {...props} width={width} />}
    </div>
  );
});
