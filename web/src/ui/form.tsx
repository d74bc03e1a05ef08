// Form parts over react-hook-form: the label turns red on an error and the
// control is linked to its description and message for assistive technology.

import { Slot } from '@radix-ui/react-slot';
import { createContext, useContext, useId, type HTMLAttributes, type LabelHTMLAttributes, type ReactNode } from 'react';
import { Controller, useFormContext, type ControllerProps, type FieldPath, type FieldValues } from 'react-hook-form';
import { cn } from './cn';

const FieldNameContext = createContext<string | null>(null);
const ItemIdContext = createContext<string>('');

export function FormField<TValues extends FieldValues, TName extends FieldPath<TValues>>(props: ControllerProps<TValues, TName>) {
  return (
    <FieldNameContext.Provider value={props.name}>
      <Controller {...props} />
    </FieldNameContext.Provider>
  );
}

function useFormField() {
  const name = useContext(FieldNameContext);
  const id = useContext(ItemIdContext);
  const form = useFormContext();
  const state = name && form ? form.getFieldState(name, form.formState) : undefined;
  return { id, error: state?.error, controlId: `${id}-control`, descriptionId: `${id}-description`, messageId: `${id}-message` };
}

export function FormItem({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  const id = useId();
  return (
    <ItemIdContext.Provider value={id}>
      <div className={cn('grid gap-1.5', className)} {...props} />
    </ItemIdContext.Provider>
  );
}

export function FormLabel({ className, ...props }: LabelHTMLAttributes<HTMLLabelElement>) {
  const { error, controlId } = useFormField();
  return <label htmlFor={controlId} className={cn('text-sm font-medium', error ? 'text-red-600' : 'text-slate-700', className)} {...props} />;
}

export function FormControl({ children }: { children: ReactNode }) {
  const { error, controlId, descriptionId, messageId } = useFormField();
  return (
    <Slot id={controlId} aria-describedby={error ? `${descriptionId} ${messageId}` : descriptionId} aria-invalid={Boolean(error)}>
      {children}
    </Slot>
  );
}

export function FormDescription({ className, ...props }: HTMLAttributes<HTMLParagraphElement>) {
  const { descriptionId } = useFormField();
  return <p id={descriptionId} className={cn('text-xs text-slate-500', className)} {...props} />;
}

export function FormMessage({ className, children, ...props }: HTMLAttributes<HTMLParagraphElement>) {
  const { error, messageId } = useFormField();
  const body = error?.message ? String(error.message) : children;
  if (!body) return null;
  return (
    <p id={messageId} className={cn('text-xs font-medium text-red-600', className)} {...props}>
      {body}
    </p>
  );
}
