import { cn } from '@/ui/cn';

/** The brand mark, with the name beside it unless `markOnly`. */
export function QuorLogo({ markOnly = false, className }: { markOnly?: boolean; className?: string }) {
  return (
    <span className={cn('inline-flex items-center gap-2', className)}>
      <svg viewBox="0 0 32 32" className="h-7 w-7 shrink-0" aria-hidden>
        <rect width="32" height="32" rx="7" fill="#4f46e5" />
        <text x="16" y="22" fontSize="18" fontWeight="700" textAnchor="middle" fill="#fff" fontFamily="system-ui, sans-serif">
          Q
        </text>
      </svg>
      {!markOnly && <span className="text-lg font-semibold tracking-tight text-slate-900 dark:text-slate-100">Quor</span>}
    </span>
  );
}
