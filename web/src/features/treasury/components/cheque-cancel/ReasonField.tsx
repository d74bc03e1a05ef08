// The cancel's optional reason, kept in the cancellation's history.

import { Textarea } from '@/ui/fields';

export function ReasonField({ value, onChange }: { value: string; onChange: (value: string) => void }) {
  return (
    <label className="grid gap-1">
      <span className="font-medium">Razón de cancelación (opcional)</span>
      <Textarea placeholder="Describa brevemente la razón por la cual cancela este cheque..." value={value} onChange={(event) => onChange(event.target.value)} />
      <span className="text-xs text-slate-500">Esta información será registrada en el historial de la cancelación</span>
    </label>
  );
}
