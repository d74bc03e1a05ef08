// "Gran proveedor (Ventas B2B)": activating the business as a big supplier,
// then publishing products. The publish button comes from the seller area
// (the screen composes it in), so this feature does not import another.

import { useQueryClient } from '@tanstack/react-query';
import { Check } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { queryKeys } from '@/lib/query-keys';
import { activateBigSupplier, changeBigSupplierType, convertToBigSupplier, deactivateBigSupplier } from '@/services/big-suppliers/big-supplier-activation';
import { useBigSupplierProducts } from '@/services/big-suppliers/big-supplier-products';
import { useBigSupplierStatus, type BigSupplierStatus, type BigSupplierType } from '@/services/big-suppliers/use-big-supplier-status';
import { Badge } from '@/ui/badge';
import { LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { SelectField } from '@/ui/fields';
import { toast } from '@/lib/toast/toast-queue';

export const supplierTypeLabels: Record<BigSupplierType, string> = { manufacturer: 'Fabricante', distributor: 'Distribuidor', wholesaler: 'Mayorista' };
const typeOptions = Object.entries(supplierTypeLabels).map(([value, label]) => ({ value, label }));

export function showsBigSupplierPanel(status: BigSupplierStatus | undefined): boolean {
  return status?.isWhitelisted === true || status?.isAlreadyBigSupplier === true;
}

export function BigSupplierPanel({ status, publishProducts }: { status: BigSupplierStatus; publishProducts?: (label: string) => ReactNode }) {
  const queryClient = useQueryClient();
  const { refetch } = useBigSupplierStatus();
  const [type, setType] = useState<string>('');
  const [busy, setBusy] = useState(false);
  const isSupplier = status.isAlreadyBigSupplier === true;
  const active = isSupplier && status.bigSupplierIsActive === true;
  const products = useBigSupplierProducts({ bigSupplierId: status.bigSupplierId, enabled: active });
  const published = products.total;

  async function change(request: () => Promise<unknown>, success: [string, string], failure: string) {
    if (busy) return;
    setBusy(true);
    try {
      await request();
      toast({ title: success[0], description: success[1], variant: 'success' });
    } catch (error) {
      console.error('Big supplier change failed:', error);
      toast({ title: 'Error', description: failure, variant: 'destructive' });
    } finally {
      await queryClient.invalidateQueries({ queryKey: [queryKeys.bigSupplierWhitelistStatus] });
      await refetch().catch(() => undefined);
      setBusy(false);
    }
  }

  const activate = () => {
    if (!type) {
      toast({ title: 'Selecciona un tipo', description: 'Debes seleccionar el tipo de proveedor', variant: 'destructive' });
      return;
    }
    void change(() => convertToBigSupplier(type), ['Gran proveedor activado', 'Tu negocio ahora puede vender como proveedor mayorista B2B'], 'Ocurrió un error al activar Gran proveedor');
  };
  const changeType = (next: string) =>
    void change(() => changeBigSupplierType(next), ['Tipo actualizado', `Ahora sos ${supplierTypeLabels[next as BigSupplierType]}`], 'Ocurrió un error al cambiar el tipo');

  return (
    <ol className="grid gap-4">
      <Stage number={1} done={active} title="Activar Gran proveedor">
        {!isSupplier ? (
          <div className="grid max-w-sm gap-2">
            <p className="text-sm text-slate-500">Selecciona el tipo de proveedor para activar el modo B2B</p>
            <SelectField id="supplier-type" label="Tipo de proveedor" options={typeOptions} value={type} onChange={setType} />
            <LoadingButton loading={busy} disabled={!type} onClick={activate}>
              Activar
            </LoadingButton>
          </div>
        ) : (
          <div className="flex flex-wrap items-end gap-3">
            <Badge variant={active ? 'success' : 'secondary'}>
              {active ? 'Activo' : 'Inactivo'} · {supplierTypeLabels[status.bigSupplierType as BigSupplierType] ?? '—'}
            </Badge>
            <div className="w-48">
              <SelectField id="supplier-type-change" label="Tipo:" options={typeOptions} value={status.bigSupplierType ?? ''} onChange={changeType} />
            </div>
            {active ? (
              <LoadingButton variant="outline" loading={busy} onClick={() => void change(deactivateBigSupplier, ['Gran proveedor desactivado', 'Tu catálogo B2B ya no es visible para compradores'], 'Ocurrió un error al desactivar Gran proveedor')}>
                Desactivar
              </LoadingButton>
            ) : (
              <LoadingButton loading={busy} onClick={() => void change(activateBigSupplier, ['Gran proveedor reactivado', 'Tu catálogo B2B vuelve a estar visible'], 'Ocurrió un error al reactivar Gran proveedor')}>
                Reactivar
              </LoadingButton>
            )}
          </div>
        )}
      </Stage>
      <Stage number={2} done={active && published > 0} title="Publicar productos">
        {!isSupplier ? null : !active ? (
          <p className="text-sm text-slate-500">Reactivá Gran proveedor para publicar productos</p>
        ) : (
          <div className="flex flex-wrap items-center gap-3">
            <p className="text-sm text-slate-500">{published > 0 ? `${published} productos publicados en el catálogo B2B` : 'Selecciona productos de tu catálogo para publicar en B2B'}</p>
            {publishProducts?.(published > 0 ? 'Publicar más productos' : 'Seleccionar productos para publicar')}
          </div>
        )}
      </Stage>
    </ol>
  );
}

function Stage({ number, done, title, children }: { number: number; done: boolean; title: string; children: ReactNode }) {
  return (
    <li className="flex gap-3">
      <span className={cn('flex h-7 w-7 shrink-0 items-center justify-center rounded-full text-sm font-semibold', done ? 'bg-emerald-600 text-white' : 'bg-slate-200 text-slate-700')}>
        {done ? <Check className="h-4 w-4" aria-label="Completado" /> : number}
      </span>
      <div className="grid flex-1 gap-2">
        <p className="font-medium">{title}</p>
        {children}
      </div>
    </li>
  );
}
