// "Productos publicados": the big supplier's B2B catalogue, inactive products
// included, newest first; prices are edited and products switched off and on here.

import { useQueryClient } from '@tanstack/react-query';
import { PackageOpen } from 'lucide-react';
import { useState } from 'react';
import { useAccess } from '@/app/access/use-access';
import { counted } from '@/domain/b2b/import-conflicts';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { useBigSupplierProducts, type BigSupplierProduct } from '@/services/big-suppliers/big-supplier-products';
import { moveProduct } from '@/services/big-suppliers/big-supplier-publishing';
import { useBigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { BigSupplierProductRow } from '@/ui/big-suppliers/BigSupplierProductRow';
import { PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { ListPager } from '@/ui/ListPager';
import { toast } from '@/lib/toast/toast-queue';
import { DevelopmentNotice } from '../components/DevelopmentNotice';
import { B2BPricingDrawer } from './B2BPricingDrawer';
import { PublishProductsButton } from './PublishProductsDrawer';
import { destinations } from '@/lib/destinations';

const newestFirst = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' } as const;

const moves = {
  unpublish: { done: ['Producto despublicado', 'El producto fue desactivado del catálogo B2B'], failure: 'Ocurrió un error al despublicar el producto' },
  republish: { done: ['Producto activado', 'El producto está nuevamente visible en el catálogo B2B'], failure: 'Ocurrió un error al activar el producto' },
} as const;

export function PublishedProductsPage() {
  const status = useBigSupplierStatus();
  const bigSupplierId = status.data?.bigSupplierId;
  const products = useBigSupplierProducts({ bigSupplierId, includeInactive: true, operators: [newestFirst], uniqueQuery: ['newest'] });
  const { canModify } = useAccess(destinations.ventasB2b.key);
  const queryClient = useQueryClient();
  const [processing, setProcessing] = useState<string | null>(null);
  const [pricing, setPricing] = useState<BigSupplierProduct | null>(null);

  const move = useSingleFlight(async (product: BigSupplierProduct, kind: keyof typeof moves) => {
    setProcessing(product.id);
    try {
      await moveProduct(product.id, kind);
      toast({ title: moves[kind].done[0], description: moves[kind].done[1], variant: 'success' });
    } catch (error) {
      console.error(`B2B product ${kind} failed:`, error);
      toast({ title: 'Error', description: moves[kind].failure, variant: 'destructive' });
    } finally {
      setProcessing(null);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.bigSupplierProducts] });
    }
  });

  const total = products.total;
  return (
    <div className="grid gap-4 p-6">
      <PageHeader title="Productos publicados" subtitle={total > 0 ? counted(total, 'producto') : undefined} actions={<PublishProductsButton label="Publicar producto" />} />
      <DevelopmentNotice />
      {products.query.isPending && bigSupplierId ? (
        <SpinnerBox />
      ) : products.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los productos. Por favor, intente más tarde." />
      ) : products.items.length === 0 ? (
        <EmptyState icon={<PackageOpen className="h-10 w-10" aria-hidden />} title="No tienes productos publicados en el catálogo B2B" text="Publica productos de tu catálogo para que otros negocios los vean" />
      ) : (
        <ul className="grid gap-2">
          {products.items.map((product) => (
            <BigSupplierProductRow
              key={product.id}
              product={product}
              badges={product.isActive ? <Badge variant="success">Publicado</Badge> : <Badge variant="destructive">Inactivo</Badge>}
              actions={
                canModify ? (
                  product.isActive ? (
                    <>
                      <Button variant="outline" size="sm" disabled={processing !== null} onClick={() => setPricing(product)}>
                        Editar precios
                      </Button>
                      <LoadingButton variant="outline" size="sm" loading={processing === product.id} disabled={processing !== null} onClick={() => void move(product, 'unpublish')}>
                        Desactivar
                      </LoadingButton>
                    </>
                  ) : (
                    <LoadingButton size="sm" loading={processing === product.id} disabled={processing !== null} onClick={() => void move(product, 'republish')}>
                      Activar
                    </LoadingButton>
                  )
                ) : null
              }
            />
          ))}
        </ul>
      )}
      <ListPager pagination={products} />
      {pricing ? <B2BPricingDrawer product={pricing} onClose={() => setPricing(null)} /> : null}
    </div>
  );
}
