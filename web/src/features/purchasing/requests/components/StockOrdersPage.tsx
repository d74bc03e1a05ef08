// "/compras/solicitud-compra": purchase requests and the orders placed with
// big suppliers in two tabs, and a third for damaged requests when there are.

import { Plus } from 'lucide-react';
import { useNavigate, useSearchParams } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useStockOrders } from '@/services/purchasing/purchase-reads';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { inconsistentStockOrderOperators, tabOf, type RequestTab } from '../logic/request-filters';
import { B2BOrdersTab } from './B2BOrdersTab';
import { InconsistenciesTab } from './InconsistenciesTab';
import { StockOrdersTab } from './StockOrdersTab';
import { destinations } from '@/lib/destinations';

const info = (
  <div className="grid gap-2">
    <p>Las solicitudes de compra no son compras definitivas: son un paso previo, o un pedido de cotización, que le hacés a un proveedor para un local.</p>
    <p>Las compras son las facturas o remitos de lo que ya compraste; podés crear una compra a partir de una solicitud.</p>
  </div>
);

export function StockOrdersPage() {
  const navigate = useNavigate();
  const [params, setParams] = useSearchParams();
  const { canModify } = useAccess(destinations.comprasSolicitudCompra.key);
  // Making a purchase of a request is also a write of the purchases.
  const purchases = useAccess(destinations.compras.key);
  const rights = { canModify, canPurchase: canModify && purchases.canModify };
  const damaged = useStockOrders({ operators: inconsistentStockOrderOperators, extraKey: ['inconsistencies'] });
  // The third tab lives while damaged requests exist; asked for without any, the requests show.
  const asked = tabOf(params.get('tab'));
  const showDamaged = damaged.total > 0 || (asked === 'inconsistencies' && !damaged.query.isSuccess);
  const tab = asked === 'inconsistencies' && !showDamaged ? 'stock-orders' : asked;
  const chooseTab = (value: string) => {
    const next = new URLSearchParams(params);
    next.set('tab', value);
    setParams(next, { replace: true });
  };
  const create = () => navigate(destinations.comprasSolicitudCompraCrear.href());
  const createButton = canModify && <Button onClick={create}>Crear solicitud</Button>;

  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Compras', path: destinations.compras.href() }, { name: 'Solicitud de compra', path: destinations.comprasSolicitudCompra.href() }]} />
      <PageHeader
        title="Solicitud de compra"
        infoTitle="Solicitud de compra"
        infoBody={info}
        actions={
          canModify && (
            <Button onClick={create}>
              <Plus className="h-4 w-4" aria-hidden />
              Crear solicitud
            </Button>
          )
        }
      />
      <Tabs value={tab} onValueChange={chooseTab}>
        <TabsList>
          <TabsTrigger value={'stock-orders' satisfies RequestTab}>Solicitudes de compra</TabsTrigger>
          <TabsTrigger value={'b2b-orders' satisfies RequestTab}>Pedidos B2B</TabsTrigger>
          {showDamaged && (
            <TabsTrigger value={'inconsistencies' satisfies RequestTab} className="flex items-center gap-2">
              Inconsistencias
              {damaged.total > 0 && <Badge variant="destructive">{damaged.total}</Badge>}
            </TabsTrigger>
          )}
        </TabsList>
        <TabsContent value="stock-orders">
          <StockOrdersTab rights={rights} createAction={createButton} />
        </TabsContent>
        <TabsContent value="b2b-orders">
          <B2BOrdersTab canModify={canModify} />
        </TabsContent>
        {showDamaged && (
          <TabsContent value="inconsistencies">
            <InconsistenciesTab list={damaged} />
          </TabsContent>
        )}
      </Tabs>
    </div>
  );
}
