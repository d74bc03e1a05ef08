import type { HTMLAttributes } from 'react';
import { cn } from './cn';

export type BadgeVariant =
  | 'default'
  | 'secondary'
  | 'destructive'
  | 'success'
  | 'warning'
  | 'info'
  | 'outline'
  | 'destructive-outline'
  | 'success-outline'
  | 'warning-outline'
  | 'info-outline';

const variants: Record<BadgeVariant, string> = {
  default: 'bg-slate-900 text-white dark:bg-slate-100 dark:text-slate-900',
  secondary: 'bg-slate-100 text-slate-700 dark:bg-slate-800 dark:text-slate-300',
  destructive: 'bg-red-600 text-white',
  success: 'bg-emerald-600 text-white',
  warning: 'bg-amber-500 text-white',
  info: 'bg-sky-600 text-white',
  outline: 'border border-slate-300 text-slate-700 dark:border-slate-700 dark:text-slate-300',
  'destructive-outline': 'border border-red-300 text-red-700',
  'success-outline': 'border border-emerald-300 text-emerald-700',
  'warning-outline': 'border border-amber-300 text-amber-700',
  'info-outline': 'border border-sky-300 text-sky-700',
};

export function Badge({ variant = 'default', className, ...props }: HTMLAttributes<HTMLSpanElement> & { variant?: BadgeVariant }) {
  return <span className={cn('inline-flex items-center rounded-full px-2.5 py-0.5 text-xs font-semibold', variants[variant], className)} {...props} />;
}
