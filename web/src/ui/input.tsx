import { DollarSign, Eye, EyeOff, Search, X } from 'lucide-react';
import { forwardRef, useRef, useState, type InputHTMLAttributes, type ReactNode } from 'react';
import { cn } from './cn';

/** The bare field, for places that want no decorations. */
export const InputField = forwardRef<HTMLInputElement, InputHTMLAttributes<HTMLInputElement>>(({ className, ...props }, ref) => (
  <input
    ref={ref}
    className={cn(
      'h-9 w-full rounded-md border border-slate-300 bg-white px-3 text-sm outline-none placeholder:text-slate-400 dark:border-slate-700 dark:bg-slate-950',
      'focus-visible:ring-2 focus-visible:ring-slate-300 disabled:opacity-50',
      className,
    )}
    {...props}
  />
));
InputField.displayName = 'InputField';

export function RequiredMark() {
  return (
    <span title="Requerido" className="ml-1 inline-block rounded bg-red-500 px-1 text-[10px] font-bold leading-4 text-white">
      *
    </span>
  );
}

export type InputProps = InputHTMLAttributes<HTMLInputElement> & {
  label?: ReactNode;
  kind?: 'search' | 'currency';
  icon?: ReactNode;
  onClear?: () => void;
  endAdornment?: ReactNode;
  helperText?: ReactNode;
  errors?: string[];
  squared?: boolean;
};

export const Input = forwardRef<HTMLInputElement, InputProps>(
  ({ label, kind, icon, onClear, endAdornment, helperText, errors = [], squared = false, required, type, className, id, ...props }, ref) => {
    const own = useRef<HTMLInputElement | null>(null);
    const [shown, setShown] = useState(false);
    const leftIcon = icon ?? (kind === 'search' ? <Search className="h-4 w-4" /> : kind === 'currency' ? <DollarSign className="h-4 w-4" /> : null);
    const isPassword = type === 'password';
    const hasText = props.value !== undefined ? String(props.value).length > 0 : false;
    const setRefs = (element: HTMLInputElement | null) => {
      own.current = element;
      if (typeof ref === 'function') ref(element);
      else if (ref) ref.current = element;
    };
    return (
      <div className="grid w-full content-start gap-1">
        {label && (
          <label htmlFor={id} className="text-sm font-medium text-slate-700 dark:text-slate-300">
            {label}
            {required && <RequiredMark />}
          </label>
        )}
        <div className={cn('flex items-center gap-2 border bg-white px-3 dark:bg-slate-950', squared ? 'rounded-[10px]' : 'rounded-[20px]', errors.length ? 'border-red-400' : 'border-slate-300 dark:border-slate-700', className)}>
          {leftIcon && <span className="text-slate-400">{leftIcon}</span>}
          <input
            ref={setRefs}
            id={id}
            required={required}
            aria-invalid={errors.length > 0 || undefined}
            type={isPassword && shown ? 'text' : type}
            className="h-9 w-full bg-transparent text-sm outline-none placeholder:text-slate-400"
            {...props}
          />
          {hasText && onClear && (
            <button
              type="button"
              aria-label="Borrar"
              onClick={() => {
                onClear();
                own.current?.focus();
              }}
            >
              <X className="h-4 w-4 text-slate-400" />
            </button>
          )}
          {isPassword && (
            <button type="button" aria-label={shown ? 'Ocultar contraseña' : 'Mostrar contraseña'} onClick={() => setShown((value) => !value)}>
              {shown ? <EyeOff className="h-4 w-4 text-slate-500" /> : <Eye className="h-4 w-4 text-slate-500" />}
            </button>
          )}
          {endAdornment}
        </div>
        {helperText && <p className="text-xs text-slate-500 dark:text-slate-400">{helperText}</p>}
        {errors.map((message) => (
          <p key={message} className="rounded-md bg-red-50 px-2 py-1 text-xs text-red-700 dark:bg-red-950/40 dark:text-red-300">
            {message}
          </p>
        ))}
      </div>
    );
  },
);
Input.displayName = 'Input';
