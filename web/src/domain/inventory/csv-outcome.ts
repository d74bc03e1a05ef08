// The final toast of an inventory CSV upload, from the event that ends it.

export type CsvOutcomeToast = { variant: 'destructive' | 'warning' | 'success'; title: string; description: string; duration: number };

const whole = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) && value > 0 ? Math.trunc(value) : 0);

export function csvOutcomeToast(type: string, payload: { successCount?: unknown; failureCount?: unknown } | null | undefined): CsvOutcomeToast {
  if (type === 'inventory.csv.failed') return { variant: 'destructive', title: 'El CSV falló', description: 'No se pudo procesar el archivo. Revisalo y volvé a intentar.', duration: 6000 };
  const applied = whole(payload?.successCount);
  const failed = whole(payload?.failureCount);
  const total = applied + failed;
  if (failed > 0 && applied > 0) return { variant: 'warning', title: 'CSV procesado parcialmente', description: `Se aplicaron ${applied} de ${total} filas. ${failed} fallaron.`, duration: 7000 };
  if (failed > 0) return { variant: 'destructive', title: 'El CSV falló', description: `Ninguna de las ${total} filas pudo aplicarse.`, duration: 6000 };
  return { variant: 'success', title: 'CSV procesado', description: `Se aplicaron ${applied} filas correctamente.`, duration: 4000 };
}
