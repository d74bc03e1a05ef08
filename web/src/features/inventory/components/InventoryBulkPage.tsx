// "/inventario/local/:warehouseId/:bulkId": what one bulk stock edit changed.

import { formatCount } from '@/lib/format/numbers';
import { Link, useParams } from 'react-router';
import { WarehouseAccessGuard } from '@/app/access/WarehouseAccessGuard';
import { useWarehouseById } from '@/services/catalog/warehouses';
import { useInventoryBulk } from '@/services/inventory/inventory-reads';
import { MessageAlert } from '@/ui/alert';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { destinations } from '@/lib/destinations';

export function InventoryBulkPage() {
  const { warehouseId = '', bulkId = '' } = useParams();
  const shop = useWarehouseById(warehouseId);
  const name = shop.warehouse?.name ?? '';
  const shopPath = destinations.inventarioLocal.href({ warehouseId });
  const crumbs = [
    { name: 'Home', path: '/' },
    { name: 'Inventario por local', path: destinations.inventario.href() },
    { name: `Local: ${name}`, path: shopPath },
    { name: 'Modificación de inventario', path: `${shopPath}/${encodeURIComponent(bulkId)}` },
  ];
  return (
    <WarehouseAccessGuard warehouseId={warehouseId} breadcrumbs={<div className="px-6 pt-6"><Breadcrumbs items={crumbs} /></div>}>
      <BulkDetail bulkId={bulkId} name={name} shopPath={shopPath} crumbs={crumbs} />
    </WarehouseAccessGuard>
  );
}

function BulkDetail({ bulkId, name, shopPath, crumbs }: { bulkId: string; name: string; shopPath: string; crumbs: { name: string; path: string }[] }) {
  const read = useInventoryBulk(bulkId);
  const count = read.bulk?.totalProcessed ?? 0;
  return (
    <div className="mx-auto w-full max-w-3xl p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader title="Modificación de inventario" subtitle={`(del local ${name})`} below={<span className="text-xs text-slate-500">ID: {bulkId}</span>} />
      {read.isPending ? (
        <SpinnerBox />
      ) : read.isError || !read.bulk ? (
        <MessageAlert message="Ocurrió un error al cargar los datos" />
      ) : (
        <div className="grid gap-3 rounded-lg border border-slate-200 bg-white p-6 dark:border-slate-800 dark:bg-slate-950">
          <p>
            La modificación fue realizada en el local: <strong>{name}</strong>
          </p>
          <p>
            {count > 0 ? 'Se procesaron correctamente un total de:' : 'Se procesó correctamente:'} <strong>{count === 1 ? '1 elemento' : `${formatCount(count)} elementos`}</strong>
          </p>
          <Link className="text-sky-700 hover:underline" to={shopPath}>
            Volver al inventario de {name}
          </Link>
        </div>
      )}
    </div>
  );
}
