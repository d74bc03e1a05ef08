// Small presentational pieces: spinner, placeholders, rules and muted text.

import type { HTMLAttributes } from 'react';
import { cn } from './cn';

export function Spinner({ light = false, className }: { light?: boolean; className?: string }) {
  return (
    <div className={cn('group/spinner relative h-10 w-10', className)} aria-label="spinner-loading" role="status">
      {Array.from({ length: 8 }, (_, index) => (
        <span
          key={index}
          className={cn('absolute left-1/2 top-0 h-2.5 w-1 -translate-x-1/2 rounded-full', light ? 'bg-white' : 'bg-slate-800')}
          style={{
            transform: `rotate(${index * 45}deg)`,
            transformOrigin: '50% 20px',
            animation: 'quor-spinner-fade 1.2s linear infinite',
            animationDelay: `${index * 0.036}s`,
          }}
        />
      ))}
      {/* The tooltip is the spinner's own element, so it leaves with it: the
          system tooltip of a title stayed on screen after its spinner had
          gone, until the pointer moved. */}
      <span
        aria-hidden
        className="pointer-events-none absolute left-1/2 top-full z-50 mt-1 -translate-x-1/2 whitespace-nowrap rounded bg-slate-900 px-2 py-0.5 text-xs text-white opacity-0 transition-opacity group-hover/spinner:opacity-100 group-hover/spinner:delay-500"
      >
        spinner-loading
      </span>
    </div>
  );
}

export function SpinnerBox({ light }: { light?: boolean }) {
  return (
    <div className="flex min-h-[150px] w-full items-center justify-center">
      <Spinner light={light} />
    </div>
  );
}

export function Skeleton({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn('animate-pulse rounded-md bg-slate-200 dark:bg-slate-800', className)} {...props} />;
}

export function Divider({ vertical = false, className }: { vertical?: boolean; className?: string }) {
  return <div role="separator" className={cn('bg-slate-200 dark:bg-slate-800', vertical ? 'h-full w-px' : 'h-px w-full', className)} />;
}

export function MutedText({ onClick, className, ...props }: HTMLAttributes<HTMLParagraphElement>) {
  return <p onClick={onClick} className={cn('text-sm text-slate-500 dark:text-slate-400', onClick && 'cursor-pointer hover:underline', className)} {...props} />;
}
