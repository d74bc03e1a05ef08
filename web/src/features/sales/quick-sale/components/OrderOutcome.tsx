// What a tab shows once its order was sent: the failure with a retry, or
// the success with the receipt to print.

import { CheckCircle2, Printer, TriangleAlert } from 'lucide-react';
import { useState } from 'react';
import { tidyPunctuation } from '@/lib/format/text';
import { Button, LoadingButton } from '@/ui/button';
import { usePrintReceipt } from '../hooks/use-print-receipt';
import type { TabContext } from '../types';
import { useTabReceipt } from './TicketPreviewStep';
import { failureLine } from '@/lib/errors/failure-sentence';

export function OrderError({ message, onRetry }: { message: string; onRetry: () => void }) {
  return (
    <div role="alert" className="mx-auto grid max-w-lg justify-items-center gap-3 rounded-lg border border-red-200 bg-red-50 p-8 text-center dark:border-red-900 dark:bg-red-950">
      <TriangleAlert className="h-10 w-10 text-red-600" />
      <p className="text-sm text-red-800 dark:text-red-200">{tidyPunctuation(failureLine(`Hubo un error al crear la orden`, message))}</p>
      <Button type="button" variant="destructive" onClick={onRetry}>
        Volver a intentar
      </Button>
    </div>
  );
}

export function OrderSuccess(context: TabContext) {
  const print = usePrintReceipt();
  const receipt = useTabReceipt(context);
  const [printing, setPrinting] = useState(false);
  const printNow = async () => {
    setPrinting(true);
    try {
      await print(receipt);
    } finally {
      setPrinting(false);
    }
  };
  return (
    <div className="mx-auto grid max-w-lg justify-items-center gap-3 rounded-lg border border-emerald-200 bg-emerald-50 p-8 text-center dark:border-emerald-900 dark:bg-emerald-950">
      <CheckCircle2 className="h-10 w-10 text-emerald-600" />
      <p className="font-medium text-emerald-900 dark:text-emerald-100">La orden se creó correctamente.</p>
      <LoadingButton type="button" variant="success" loading={printing} onClick={() => void printNow()}>
        {!printing && <Printer className="h-4 w-4" />}
        {printing ? 'Imprimiendo...' : 'Imprimir ticket'}
      </LoadingButton>
    </div>
  );
}
