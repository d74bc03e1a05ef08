import { Outlet } from 'react-router';
import { SpinnerBox } from '@/ui/feedback';
import { isBigSupplier, useBigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';

/** The B2B seller area opens only for businesses registered as big suppliers. */
export function BigSupplierGate() {
  const status = useBigSupplierStatus();
  if (status.isPending && status.fetchStatus !== 'idle') return <SpinnerBox />;
  if (isBigSupplier(status.data)) return <Outlet />;
  return (
    <div className="mx-auto flex max-w-lg flex-col items-center gap-2 px-6 py-16 text-center">
      <h2 className="text-xl font-semibold text-slate-900 dark:text-slate-100">Acceso no disponible</h2>
      <p className="text-sm text-slate-600 dark:text-slate-400">
        Tu negocio no está registrado como Gran Proveedor. Contactá al equipo de Quor para activar las funcionalidades de
        Ventas B2B.
      </p>
    </div>
  );
}
