// What a list says when its read left records out (cut short, or nested the
// wrong way): rows are left out rather than shown with a figure of 0, and the
// screen says how many, so a sum that lacks them is not taken for the whole.

import { Alert, AlertDescription } from './alert';

/** `one` and `many`: the record's noun ("producto", "productos"), `feminine` for "compra", "caja". Nothing when none was left out. */
export function LeftOutNotice({ count, one, many, feminine = false, className }: { count: number; one: string; many: string; feminine?: boolean; className?: string }) {
  if (count <= 0) return null;
  const incomplete = feminine ? 'incompleta' : 'incompleto';
  return (
    <Alert variant="warning" data-testid="left-out" className={className}>
      <AlertDescription>
        {count === 1 ? `No se muestra 1 ${one}: llegó ${incomplete} del servidor.` : `No se muestran ${count} ${many}: llegaron ${incomplete}s del servidor.`}
      </AlertDescription>
    </Alert>
  );
}
