// While the cheque's records are not all read, nothing can be decided yet.

import { SpinnerBox } from '@/ui/feedback';

export function AnalysingStep() {
  return (
    <div className="grid gap-2 text-center text-slate-500">
      <SpinnerBox />
      <p>Analizando datos del cheque...</p>
    </div>
  );
}
