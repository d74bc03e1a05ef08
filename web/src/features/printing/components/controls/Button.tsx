// Buttons of the printing screens, until the shared kit takes them over.
import { Loader2 } from 'lucide-react';
import type { ButtonHTMLAttributes, ReactNode } from 'react';

type Variant = 'default' | 'outline' | 'destructive' | 'muted';

const VARIANTS: Record<Variant, string> = {
  default: 'bg-slate-900 text-white hover:bg-slate-800',
  outline: 'border border-slate-300 bg-white text-slate-900 hover:bg-slate-50',
  destructive: 'bg-red-600 text-white hover:bg-red-700',
  muted: 'bg-slate-100 text-slate-700 hover:bg-slate-200',
};

export type ButtonProps = ButtonHTMLAttributes<HTMLButtonElement> & {
  variant?: Variant;
  size?: 'default' | 'sm' | 'icon';
};

export function Button({ variant = 'default', size = 'default', className = '', type = 'button', ...props }: ButtonProps) {
  const sizing = size === 'icon' ? 'h-9 w-9 justify-center' : size === 'sm' ? 'h-8 px-3 text-xs' : 'h-9 px-4 text-sm';
  return (
    <button
      type={type}
      className={`inline-flex items-center gap-2 rounded-md font-medium disabled:pointer-events-none disabled:opacity-50 ${sizing} ${VARIANTS[variant]} ${className}`}
      {...props}
    />
  );
}

/** A button that shows a spinner and stays disabled while its work runs. */
export function LoadingButton({ loading, children, disabled, ...props }: ButtonProps & { loading: boolean; children: ReactNode }) {
  return (
    <Button disabled={disabled || loading} aria-busy={loading} {...props}>
      {loading && <Loader2 className="h-4 w-4 animate-spin" aria-hidden />}
      {children}
    </Button>
  );
}
