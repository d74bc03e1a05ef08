import * as AccordionPrimitive from '@radix-ui/react-accordion';
import { ArrowDownRight, ArrowRight, ArrowUpRight, ChevronDown } from 'lucide-react';
import type { ComponentProps, ReactNode } from 'react';
import { cn } from './cn';
import { Skeleton } from './feedback';

const trends = {
  up: { Icon: ArrowUpRight, tone: 'text-emerald-600' },
  down: { Icon: ArrowDownRight, tone: 'text-red-600' },
  neutral: { Icon: ArrowRight, tone: 'text-slate-500' },
};

/** A figure of the dashboards; `hidden` (the amounts switch) shows the fallback instead. */
export function FigureCard({
  title,
  icon,
  value,
  description,
  trend = 'neutral',
  loading = false,
  hidden = false,
  fallback = '---',
}: {
  title: ReactNode;
  icon?: ReactNode;
  value: ReactNode;
  description?: ReactNode;
  trend?: keyof typeof trends;
  loading?: boolean;
  hidden?: boolean;
  fallback?: ReactNode;
}) {
  const { Icon, tone } = trends[trend];
  return (
    <div className="rounded-lg border border-slate-200 bg-white p-4 edge-raised dark:border-slate-800 dark:bg-slate-950">
      <div className="flex items-center justify-between text-sm text-slate-500 dark:text-slate-400">
        <span>{title}</span>
        {icon}
      </div>
      {loading ? (
        <Skeleton className="mt-2 h-8 w-24" />
      ) : (
        <div className="mt-1 text-2xl font-semibold text-slate-900 dark:text-slate-100">{hidden ? fallback : value}</div>
      )}
      {!hidden && !loading && description && (
        <p className={cn('mt-1 flex items-center gap-1 text-xs', tone)}>
          <Icon className="h-3 w-3" aria-hidden />
          {description}
        </p>
      )}
    </div>
  );
}

export const Accordion = AccordionPrimitive.Root;

export function AccordionItem({ className, ...props }: ComponentProps<typeof AccordionPrimitive.Item>) {
  return <AccordionPrimitive.Item className={cn('border-b border-slate-200 dark:border-slate-800', className)} {...props} />;
}

export function AccordionTrigger({ className, children, ...props }: ComponentProps<typeof AccordionPrimitive.Trigger>) {
  return (
    <AccordionPrimitive.Header className="flex">
      <AccordionPrimitive.Trigger className={cn('group flex flex-1 items-center justify-between py-4 text-sm font-medium', className)} {...props}>
        {children}
        <ChevronDown className="h-4 w-4 transition-transform group-data-[state=open]:rotate-180" aria-hidden />
      </AccordionPrimitive.Trigger>
    </AccordionPrimitive.Header>
  );
}

export function AccordionContent({ className, children, ...props }: ComponentProps<typeof AccordionPrimitive.Content>) {
  return (
    <AccordionPrimitive.Content className="overflow-hidden text-sm" {...props}>
      <div className={cn('pb-4 pt-0', className)}>{children}</div>
    </AccordionPrimitive.Content>
  );
}
