// Step 2 of the set-up: the AFIP point-of-sale number of each shop.

import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { queryKeys } from '@/lib/query-keys';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { useWarehouses, type Business } from '@/services/catalog/catalog-lists';
import { shopAddressText } from '@/services/catalog/warehouses';
import { upsertPointsOfSale } from '@/services/sales/order-calls';
import { MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { assignPointOfSale, maxPointOfSale, rowsDiffer, savedRows, startingRows, type PointOfSaleRow } from './points-of-sale';
import { failureSentence } from '@/lib/errors/error-text';

function NumberCell({ value, onCommit }: { value: number; onCommit: (number: number) => void }) {
  const [text, setText] = useState(String(value));
  const [shownFor, setShownFor] = useState(value);
  if (shownFor !== value) {
    setShownFor(value);
    setText(String(value));
  }
  const commit = () => {
    const number = Number(text);
    if (Number.isInteger(number) && number >= 1 && number <= maxPointOfSale) onCommit(number);
    else setText(String(value));
  };
  return (
    <Input
      squared
      aria-label="Punto de venta"
      inputMode="numeric"
      className="w-28"
      value={text}
      onChange={(event) => setText(event.target.value.replace(/\D/g, '').slice(0, 5))}
      onBlur={commit}
      onKeyDown={(event) => event.key === 'Enter' && (event.preventDefault(), commit())}
    />
  );
}

export function PointsOfSaleStep({ business, onSaved }: { business: Business; onSaved: () => void }) {
  const queryClient = useQueryClient();
  const shops = useWarehouses({ hasPagination: false });
  const list = shops.items;
  const saved = savedRows(business.pointsOfSale, list);
  const [editing, setEditing] = useState<PointOfSaleRow[] | null>(null);
  const rows = editing ?? (saved.length ? saved : startingRows([], list));
  const differs = rowsDiffer(rows, saved);
  const mutation = useMutation({ mutationFn: (points: PointOfSaleRow[]) => upsertPointsOfSale(business.id, points) });
  const save = useSingleFlight(async () => {
    try {
      await mutation.mutateAsync(rows);
    } catch (error) {
      toast({ title: 'Error', description: failureSentence('Ocurrió un error al actualizar los puntos de venta.', error), variant: 'destructive', duration: 5000 });
      throw error;
    }
    toast({ title: 'Puntos de venta creados', description: 'Los puntos de venta se actualizaron correctamente.', variant: 'success', duration: 5000 });
    await Promise.all([queryClient.invalidateQueries({ queryKey: [queryKeys.business] }), queryClient.invalidateQueries({ queryKey: [queryKeys.warehouses] })]);
    setEditing(null);
    onSaved();
  });

  const intro = (
    <>
      <h4 className="font-semibold">Paso 2: Crear puntos de venta</h4>
      <p className="text-sm text-slate-600 dark:text-slate-300">El segundo paso para la habilitación de la factura electrónica, es agregar los puntos de venta.</p>
    </>
  );
  if (!business.business_configs?.[0]?.hasElectronicBilling) {
    return <div className="grid gap-3">{intro}<p className="text-sm">Para esto, es necesario que primero crees el certificado en el punto 1.</p></div>;
  }
  if (shops.query.isLoading) return <SpinnerBox />;
  return (
    <div className="grid gap-3">
      {intro}
      <MessageAlert variant="warning" message="El local y su número de punto de venta aquí agregado, debe coincidir con los que se encuentren registrados en AFIP." />
      <table className="w-full text-sm" data-testid="points-of-sale">
        <thead>
          <tr className="text-left text-xs uppercase text-slate-500"><th className="py-1">Punto de venta</th><th className="py-1">Local</th></tr>
        </thead>
        <tbody>
          {rows.map((row) => {
            const shop = list.find((entry) => entry.id === row.warehouseId);
            if (!shop) return null;
            return (
              <tr key={row.warehouseId} data-warehouse-id={row.warehouseId}>
                <td className="py-1">{editing ? <NumberCell value={row.pointOfSaleId} onCommit={(number) => setEditing(assignPointOfSale(rows, row.warehouseId, number))} /> : row.pointOfSaleId}</td>
                <td className="py-1">{shop.name} <span className="text-slate-500">({shopAddressText(shop.address) ? `${shopAddressText(shop.address)},` : 'sin dirección'})</span></td>
              </tr>
            );
          })}
        </tbody>
      </table>
      <div className="flex flex-wrap justify-end gap-2">
        {editing ? (
          <Button variant="outline" disabled={mutation.isPending} onClick={() => setEditing(null)}>Cancelar</Button>
        ) : (
          <Button variant="outline" onClick={() => setEditing(startingRows(business.pointsOfSale, list))}>Modificar puntos de venta</Button>
        )}
        <LoadingButton loading={mutation.isPending} disabled={!differs} onClick={() => void save()}>
          {differs && saved.length ? 'Actualizar puntos de venta' : 'Agregar puntos de venta'}
        </LoadingButton>
      </div>
    </div>
  );
}
