// "Clientes B2B": the shops of the big supplier, read-only, connected first.

import type { BuyerConnection } from '@/services/big-suppliers/buyer-connections';
import { Badge } from '@/ui/badge';
import { addressText, ConnectionRowFrame, connectionCells, ConnectionTabs, connectionDay, type ConnectionTab } from './ConnectionTabs';

const tabs: ConnectionTab[] = [
  { status: 'approved', label: 'Conectados', empty: 'No hay clientes conectados aún' },
  { status: 'pending', label: 'Pendientes', empty: 'No hay solicitudes pendientes' },
  { status: 'rejected', label: 'Rechazados', empty: 'No hay conexiones rechazadas' },
];

export function ClientsPage() {
  return <ConnectionTabs title="Clientes B2B" tabs={tabs} columns={['Cliente', 'Contacto', 'Ubicación', 'Conectado desde']} renderRow={(connection) => <ClientRow key={connection.id} connection={connection} />} />;
}

function ClientRow({ connection }: { connection: BuyerConnection }) {
  const buyer = connection.buyer_business;
  const since = connection.approvedAt ?? connection.requestedAt ?? connection.createdAt;
  const details: [string, string][] = [
    ['Razón social', buyer?.legalName || buyer?.name || '-'],
    ['Email', buyer?.businessEmail || '-'],
    ['Teléfono', buyer?.phone || '-'],
    ['Dirección', addressText(buyer?.address)],
    ['Conectado desde', connectionDay(since, 'dd/MMM/yyyy')],
    ...(buyer?.taxId ? ([['CUIT', buyer.taxId]] as [string, string][]) : []),
    ...(buyer?.taxCondition ? ([['Condición fiscal', buyer.taxCondition]] as [string, string][]) : []),
    ['Notas', connection.notes || '-'],
  ];
  return (
    <ConnectionRowFrame
      testId={`client-${connection.id}`}
      details={details}
      cells={connectionCells(connection, since)}
    >
      {connection.paymentTermsDays !== null && connection.paymentTermsDays !== undefined ? (
        <p className="flex flex-wrap items-center gap-2">
          Plazo de pago: {connection.paymentTermsDays} días {connection.autoAcceptOrders ? <Badge variant="success-outline">Auto-aceptar pedidos</Badge> : null}
        </p>
      ) : null}
    </ConnectionRowFrame>
  );
}
