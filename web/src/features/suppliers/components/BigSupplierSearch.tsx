// "Buscar proveedor existente": the marketplace's large suppliers, each with
// this business's connection state and "Conectar".

import { useEffect, useState } from 'react';
import { Building2 } from 'lucide-react';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { whereBoth } from '@/services/graphql/query-params';
import { useBigSupplierDirectory } from '@/services/big-suppliers/big-supplier-directory';
import { useSuppliers } from '@/services/catalog/catalog-lists';
import { MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { DialogFooter, Modal } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { Textarea } from '@/ui/fields';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { useRequestConnection } from '../hooks/use-supplier-writes';
import { connectionLabels, connectionState, type ConnectionState } from '../logic/supplier-view';

type BigSupplier = { id: string; name: string; legalName: string | null; taxId: string | null; email: string | null };

export function BigSupplierSearch({ canModify }: { canModify: boolean }) {
  const search = useDebouncedSearch();
  const text = search.debouncedValue.trim();
  const directory = useBigSupplierDirectory<BigSupplier>({ fields: ['id', 'name', 'legalName', 'taxId', 'email'], text, activeOnly: true, hasPagination: true, extraKey: ['directory', text] });
  const { jump } = directory;
  useEffect(() => jump(1), [text, jump]);
  // The business's own rows of the large suppliers carry its links.
  const links = useSuppliers({ operators: whereBoth('isBigSupplier', '_eq', '$isBigSupplier', true, 'Boolean'), extraKey: ['big-supplier-links'], hasPagination: false });
  const stateOf = new Map(links.items.map((row) => [row.bigSupplierId, connectionState(row.rel_big_supplier_businesses)]));
  const [asked, setAsked] = useState<Set<string>>(new Set());
  const [connecting, setConnecting] = useState<BigSupplier | null>(null);

  return (
    <div className="grid gap-4">
      <div className="grid gap-1 rounded-lg border border-sky-200 bg-sky-50 p-4 text-sm text-sky-900">
        <p className="font-semibold">Buscar en Grandes Proveedores</p>
        <p>Los Grandes Proveedores son empresas registradas en Quor con las que podés conectarte para acceder a su catálogo de productos, precios y crear acuerdos comerciales.</p>
        <p>Buscá por nombre y enviá una solicitud de conexión al proveedor que te interese.</p>
      </div>
      <div className="w-96">
        <Input kind="search" placeholder="Buscar por nombre..." value={search.inputValue} onChange={search.handleInputChange} onClear={() => search.handleInputChange('')} />
      </div>
      {directory.query.isLoading || search.isSearching ? (
        <SpinnerBox />
      ) : directory.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los proveedores. Por favor, intente más tarde." />
      ) : directory.items.length === 0 ? (
        <EmptyState
          icon={<Building2 className="h-10 w-10" aria-hidden />}
          title="No se encontraron proveedores"
          text={text ? `No hay proveedores que coincidan con "${text}"` : 'No hay grandes proveedores disponibles en este momento'}
        />
      ) : (
        <ul className="divide-y divide-slate-200 rounded-lg border border-slate-200 bg-white edge-raised dark:divide-slate-800 dark:border-slate-800 dark:bg-slate-950">
          {directory.items.map((big) => {
            const state: ConnectionState = asked.has(big.id) ? 'pending' : (stateOf.get(big.id) ?? 'not_connected');
            return (
              <li key={big.id} className="flex items-center gap-4 px-4 py-3" data-testid={`directory-${big.id}`}>
                <span className="grid flex-1">
                  <span className="font-medium">{big.name}</span>
                  <span className="text-xs text-slate-500">
                    {big.legalName} · CUIT {big.taxId || '-'}
                  </span>
                </span>
                {state === 'not_connected' ? (
                  <Button size="sm" disabled={!canModify} onClick={() => setConnecting(big)}>
                    Conectar
                  </Button>
                ) : (
                  <Button size="sm" variant="outline" disabled>
                    {connectionLabels[state]}
                  </Button>
                )}
              </li>
            );
          })}
        </ul>
      )}
      <ListPager pagination={directory} />
      {connecting && (
        <ConnectDialog
          supplier={connecting}
          onClose={() => setConnecting(null)}
          onSent={(id) => setAsked((current) => new Set(current).add(id))}
          onFailed={(id) =>
            setAsked((current) => {
              const next = new Set(current);
              next.delete(id);
              return next;
            })
          }
        />
      )}
    </div>
  );
}

/**
 * Shows "Solicitud pendiente" on the row as soon as the request goes out and
 * takes it back if the call fails.
 */
function ConnectDialog({ supplier, onClose, onSent, onFailed }: { supplier: BigSupplier; onClose: () => void; onSent: (id: string) => void; onFailed: (id: string) => void }) {
  const [notes, setNotes] = useState('');
  const request = useRequestConnection();
  // Once however often it is pressed (isPending reaches the button a render late).
  const send = useSingleFlight(async () => {
    onSent(supplier.id);
    // A refused request leaves the dialog open with the message typed, to send again.
    await request.mutateAsync({ bigSupplierId: supplier.id, notes }, { onError: () => onFailed(supplier.id), onSuccess: onClose });
  });
  return (
    <Modal open onOpenChange={(open) => !open && !request.isPending && onClose()} title="Conectar con proveedor">
      <div className="grid w-[460px] max-w-full gap-3 text-sm">
        <p>Vas a enviar una solicitud de conexión a {supplier.name}. Una vez que el proveedor acepte, podrás acceder a su catálogo de productos y precios.</p>
        <label htmlFor="connect-notes" className="font-medium">
          Mensaje para el proveedor (opcional)
        </label>
        <Textarea id="connect-notes" value={notes} onChange={(event) => setNotes(event.target.value)} />
        <DialogFooter>
          <Button variant="outline" disabled={request.isPending} onClick={onClose}>
            Cancelar
          </Button>
          <LoadingButton loading={request.isPending} onClick={() => void send()}>
            Enviar solicitud
          </LoadingButton>
        </DialogFooter>
      </div>
    </Modal>
  );
}
